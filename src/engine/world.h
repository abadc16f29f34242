// The world: every live scene object, and the bookkeeping of the component lifecycle, timed routines,
// delayed calls and deferred destruction. The frame loop (engine.h) drives it in a fixed order.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class World {
public:
    static World& Get();

    // A new empty object at the scene root (or under `parent`), live at once.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Adopts a finished tree (from the scene loader) as a root and runs OnCreate/OnEnabled over it.
    SceneObject* AddRoot(std::unique_ptr<SceneObject> root);
    // Objects and components are destroyed at the end of the frame; their handles read empty from then on.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Marks a root object (or the root of the given object) to survive scene loads.
    void KeepAcrossLoads(SceneObject* object);

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // First object with that name anywhere (active or not), in tree order.
    SceneObject* Find(std::string_view name) const;
    void FindAll(std::string_view name, std::vector<SceneObject*>& out) const;
    // A path from a root: "Canvas/Panel/Play".
    SceneObject* FindPath(std::string_view path) const;

    // Frame phases, called by the frame loop.
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunDelayedCalls();
    void RunAfterUpdates();
    // Unhooks what was destroyed: OnDisabled and OnDestroy run, handles read empty, nothing is found or runs
    // any more. Its memory is freed at once, unless the trees torn down by one flush hold more objects than a
    // screen the game ships (a list of thousands of entries): those are freed over the next frames.
    void FlushDestroyed();
    // Called by the frame loop at the start of every frame: frees a slice of what waits to be freed. When the
    // last of it goes, the freed listeners run (the texture cache lets go of art nobody holds any more).
    void FreeReleased();
    std::size_t waitingToBeFreed() const { return releasedObjects_; }
    static void AddFreedListener(std::function<void()> listener);
    // Destroys every root that is not persistent, now (used by scene loads at the end of a frame).
    void DestroySceneObjects();
    // Destroys everything, persistent objects too (tests, shutdown).
    void Clear();

    // Called by SceneObject and Component.
    void RegisterComponent(Component* c);
    // A component that just became enabled and has not started yet: it starts in the next Start phase.
    void QueueStart(Component* c);
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    void StopRoutinesOf(const SceneObject* object);
    // `due` on the game clock, or on the real-time clock when `realtime`.
    void AddDelayedCall(Component* owner, std::string_view method, double due, bool realtime);
    void CancelDelayedCalls(const Component* owner, std::string_view method);  // empty: all of them
    bool HasDelayedCall(const Component* owner, std::string_view method) const;
    // Marks a subtree that was just attached as live: registers its components, runs OnCreate/OnEnabled.
    void AdoptSubtree(SceneObject* object);
    void DetachRoot(SceneObject* object, std::unique_ptr<SceneObject>& out);
    void AttachRoot(std::unique_ptr<SceneObject> object);

private:
    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Handle<Component> alive;
        Routine routine;
    };
    struct DelayedCall {
        Component* owner;
        Handle<Component> alive;
        std::string method;
        double due;
        bool realtime;
    };
    void DestroyNow(SceneObject* object);
    // Frees up to `most` released objects; the number freed.
    std::size_t Free(std::size_t most);
    // Takes a destroyed component out of the frame lists (its slot reads null until the next compaction).
    void Unregister(Component* c);
    void Resume(RoutineEntry& entry);
    void RunUntilWait(RoutineEntry& entry);
    void StopFailed(RoutineEntry& entry, std::exception_ptr error);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    // The components whose type has an Update (0) or an AfterUpdate (1), in creation order; a destroyed
    // one leaves a null until the list closes its gaps at the end of the frame.
    struct FrameList {
        std::vector<Component*> items;
        bool gaps = false;
    };
    FrameList frameLists_[2];
    // Enabled since the last Start phase and not started yet; one destroyed meanwhile leaves the list before it
    // is freed (so a component needs no handle, and no allocation, to wait for its Start).
    std::vector<Component*> toStart_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<DelayedCall> delayed_;
    std::vector<Handle<SceneObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<std::unique_ptr<SceneObject>> released_;  // torn down, waiting to be freed
    std::size_t releasedObjects_ = 0;
    RoutineId nextRoutine_ = 1;
};

}  // namespace engine

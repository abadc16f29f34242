// Component: behaviour attached to a scene object. Lifecycle, in this order for every component:
//   OnCreate      - once, when it first goes live (for scene objects: after every field of the scene is filled
//                and every reference resolved; objects go live in tree order, each component's OnCreate then
//                its OnEnabled, so a component may destroy its own object in OnCreate before anything else runs);
//   OnEnabled   - each time it becomes enabled on an object active in the hierarchy (first time right after OnCreate);
//   Start      - once, at the start of the first frame in which it is enabled, before any Update of that frame;
//   Update     - every frame while enabled on an active object;  AfterUpdate - after routines, same condition;
//   OnDisabled  - each time it stops being enabled-and-active (also before destruction);
//   OnDestroy  - once, when its object is destroyed (end of the frame that asked for it).
// Components on inactive objects go live (OnCreate) only when they first become active. Objects destroyed
// before their first frame never Start; a component asked to go before it went live never enables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/arg.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class SceneObject;
struct TypeInfo;
class Drawable;
class Clipper;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroy() {}
    // After a registered field was written from outside the component's code (WriteField: the driver's
    // set), so that what it shows follows the new value without looking every frame. Scene data needs
    // no call: its fields are filled before the component goes live.
    virtual void OnFieldsWritten() {}

    SceneObject& sceneObject() const { return *owner_; }
    SceneObject* owner() const { return owner_; }
    const TypeInfo* typeInfo() const { return type_; }
    // What it is to the scene renderer (null when it does not draw or clip), found once when it is added.
    Drawable* drawable() const { return drawable_; }
    const Clipper* clipper() const { return clipper_; }
    const std::string& TypeName() const;
    // Whether its type has an OnDisabled or OnDestroy of its own (an unregistered one counts as having them).
    bool TearsDown() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled on an object that is active in the hierarchy.
    bool isLive() const;

    // Timed routines owned by this component; they stop when its object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of this component's registered operations by name, in game time (or, for services that
    // must go on while a screen holds the game at time scale 0, in real time).
    void CallLater(std::string_view method, float delaySeconds);
    void CallLaterRealtime(std::string_view method, float delaySeconds);
    void CancelCallLater(std::string_view method);
    void CancelCallLater();
    bool IsCallPending(std::string_view method) const;

    const Lifetime& GetLifetime() const { return lifetime_; }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    Drawable* drawable_ = nullptr;
    const Clipper* clipper_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnabled has run without a matching OnDisabled
    bool destroyed_ = false;
    bool destroyPending_ = false;  // asked to go at the end of the frame: it no longer wakes or starts
    // Its places in the world's Update and AfterUpdate lists, while it is in them.
    std::size_t frameSlots_[2] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1)};
};

}  // namespace engine

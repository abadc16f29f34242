// Component: behaviour attached to a scene object. Lifecycle, in this order for every component:
//   Awake      - once, when it first goes live (for scene objects: after every field of the scene is filled
//                and every reference resolved; objects go live in tree order, each component's Awake then
//                its OnEnable, so a component may destroy its own object in Awake before anything else runs);
//   OnEnable   - each time it becomes enabled on an object active in the hierarchy (first time right after Awake);
//   Start      - once, at the start of the first frame in which it is enabled, before any Update of that frame;
//   Update     - every frame while enabled on an active object;  LateUpdate - after routines, same condition;
//   OnDisable  - each time it stops being enabled-and-active (also before destruction);
//   OnDestroy  - once, when its object is destroyed (end of the frame that asked for it).
// Components on inactive objects go live (Awake) only when they first become active. Objects destroyed
// before their first frame never Start; a component asked to go before it went live never enables.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/arg.h"
#include "platform/engine/handle.h"
#include "platform/engine/routine.h"

namespace engine {

class GameObject;
struct TypeInfo;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    GameObject* owner() const { return owner_; }
    const TypeInfo* typeInfo() const { return type_; }
    const std::string& TypeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed routines owned by this component; they stop when its object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of this component's registered operations by name, in game time.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    const Lifetime& GetLifetime() const { return lifetime_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    bool destroyPending_ = false;  // asked to go at the end of the frame: it no longer wakes or starts
};

}  // namespace engine

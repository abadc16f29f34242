/*
 * Carries out the component's side of its lifecycle and timing. Enabling and disabling go through
 * the owning object, while routines and delayed calls are forwarded to the World with this
 * component as their owner, which lets them be stopped or cancelled per component.
 */
#include "platform/engine/component.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace engine {

const std::string& Component::TypeName() const {
    static const std::string unregistered = "Component";
    return type_ ? type_->name : unregistered;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored at this point. On an object that is inactive or outside the world
    // nothing more happens now, and no enable or disable step runs.
    if (!owner_ || !owner_->inWorld_ || !owner_->activeInHierarchy()) return;
    if (value) owner_->Activate(*this);
    else owner_->Deactivate(*this);
}

// Because live_ is checked too, a component that is enabled on an active object but has not gone
// live yet still answers false.
bool Component::isActiveAndEnabled() const { return enabled_ && live_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    // Only the object's state and destruction are checked, not enabled_, so a disabled component
    // on an active object may start routines. A refusal returns 0.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log("Routine not started: " + TypeName() + " on " + (owner_ ? owner_->Path() : "?") + " is inactive");
        return 0;
    }
    return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllRoutines() { World::Get().StopRoutines(this); }

void Component::Invoke(std::string_view method, float delaySeconds) {
    // The delay becomes an absolute due time: at game time 10, a delay of 2.5 gives 12.5. The last
    // argument tells the World which clock that time belongs to, so it must match the clock read
    // here.
    World::Get().AddDelayedCall(this, method, Time::time() + delaySeconds, false);
}
void Component::InvokeRealtime(std::string_view method, float delaySeconds) {
    World::Get().AddDelayedCall(this, method, Time::realtimeSinceStartup() + delaySeconds, true);
}
void Component::CancelInvoke(std::string_view method) { World::Get().CancelDelayedCalls(this, method); }
void Component::CancelInvoke() { World::Get().CancelDelayedCalls(this, {}); }
bool Component::IsInvoking(std::string_view method) const { return World::Get().HasDelayedCall(this, method); }

}  // namespace engine

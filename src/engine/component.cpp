/*
 * Holds the parts of a component that need its owner, its type or the world. Enabling is passed on
 * to the owning object, while routines and delayed calls are kept by the world under this
 * component's pointer.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

const std::string& Component::TypeName() const {
    static const std::string unregistered = "Component";
    return type_ ? type_->name : unregistered;
}

bool Component::TearsDown() const { return !type_ || type_->tearsDown; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an object outside the world or hidden in the tree only the flag changes, and no
    // activation step runs.
    if (!owner_ || !owner_->inWorld_ || !owner_->isShownInTree()) return;
    if (value) owner_->Activate(*this);
    else owner_->Deactivate(*this);
}

// The enabled flag alone is not enough, as it starts out true before OnEnabled has run.
bool Component::isLive() const { return enabled_ && live_ && owner_ && owner_->isShownInTree(); }

RoutineId Component::StartRoutine(Routine routine) {
    // Tests the object and not the component's own flag, so a disabled component on a shown object
    // passes. A refusal is logged and returns 0.
    if (!owner_ || !owner_->isShownInTree() || destroyed_) {
        Log("Routine not started: " + TypeName() + " on " + (owner_ ? owner_->Path() : "?") + " is inactive");
        return 0;
    }
    return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllRoutines() { World::Get().StopRoutines(this); }

void Component::CallLater(std::string_view method, float delaySeconds) {
    // The delay becomes an absolute due time: 2 seconds asked for at time 10 is due at 12. The
    // last argument must match the clock used, false for game time and true for real time.
    World::Get().AddDelayedCall(this, method, Time::time() + delaySeconds, false);
}
void Component::CallLaterRealtime(std::string_view method, float delaySeconds) {
    World::Get().AddDelayedCall(this, method, Time::realSeconds() + delaySeconds, true);
}
void Component::CancelCallLater(std::string_view method) { World::Get().CancelDelayedCalls(this, method); }
void Component::CancelCallLater() { World::Get().CancelDelayedCalls(this, {}); }
bool Component::IsCallPending(std::string_view method) const { return World::Get().HasDelayedCall(this, method); }

}  // namespace engine

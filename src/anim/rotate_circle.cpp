// The steady spin of a target.
#include "anim/rotate_circle.h"

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace anim {

// Adds speed times frame time to the target's local z angle each frame, without wrapping it, and
// skips the frame without a target.
void RotateCircle::Update() {
    if (engine::SceneObject* target = _Target.get()) target->localEuler.z += rotationSpeed * engine::Time::frameTime();
}

STYLEDUEL_COMPONENT(RotateCircle) {
    t.Field("_Target", &RotateCircle::_Target);
    t.Field("rotationSpeed", &RotateCircle::rotationSpeed);
}

}  // namespace anim

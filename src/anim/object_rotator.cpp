// The one-axis spin.
#include "anim/object_rotator.h"

#include <cmath>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace anim {

// Saves the object's local angles once, then each frame advances one angle and writes it over a
// copy of the saved set, so outside changes to the other two angles are overwritten.
void ObjectRotator::Start() { OriginalRotate = sceneObject().localEuler; }

void ObjectRotator::Update() {
    // At 90 degrees per second, 350 plus a 0.2 second frame gives 368, stored as 8.
    rotateDegree = std::fmod(rotateDegree + RotarSpeed * engine::Time::frameTime(), 360.0f);
    engine::Vec3 euler = OriginalRotate;
    switch (RotateAxis) {
        case Axis::X: euler.x = rotateDegree; break;
        case Axis::Y: euler.y = rotateDegree; break;
        case Axis::Z: euler.z = rotateDegree; break;
    }
    sceneObject().localEuler = euler;
}

STYLEDUEL_COMPONENT(ObjectRotator) {
    t.Field("RotateAxis", &ObjectRotator::RotateAxis);
    t.Field("RotarSpeed", &ObjectRotator::RotarSpeed);
    t.Field("rotateDegree", &ObjectRotator::rotateDegree);
    t.Field("OriginalRotate", &ObjectRotator::OriginalRotate);
}

}  // namespace anim

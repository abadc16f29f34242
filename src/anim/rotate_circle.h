// RotateCircle: spins a target steadily about its own z axis (loading rings, shining rays).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace anim {

class RotateCircle : public engine::Component {
public:
    engine::Handle<engine::SceneObject> _Target;  // nothing spins without one
    float rotationSpeed = 2;                     // degrees per second

    void Update() override;
};

}  // namespace anim

// ScalePingPong: an idle breathing pulse. The object shrinks to 90 % of the scale it had on its first
// frame and grows back, forever; with `canWait` it rests `waitTime` real-time seconds at full size
// after each pulse (the rest passes even while the game is paused, the pulse itself does not move then).
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace anim {

class ScalePingPong : public engine::Component {
public:
    float MoveSpeed = 0.5f;  // scale units per second, along the straight line in scale space
    bool canWait = false;
    float waitTime = 0;
    engine::Vec3 InitialScale{};
    engine::Vec3 TargetScale{};
    bool isUp = false;
    bool canScale = false;

    void Start() override;
    void OnEnabled() override;
    void Update() override;

private:
    engine::Routine Rest();
    bool resting_ = false;  // a rest routine is running
};

}  // namespace anim

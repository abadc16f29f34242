// MRS_Manager: animates its own object along three channels (move, rotate, scale) by tweens, from scene
// settings alone or driven by hand (the style modes zoom with it). A channel starts by itself on every
// enabling (`isOnEnable`) or once on the first frame; each start also runs the channel's delay routine,
// which writes a fixed or a freshly drawn random pause before each repetition of a looping tween.
#pragma once

#include "anim/mrs_settings.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween/tween.h"

namespace anim {

class MRS_Manager : public engine::Component {
public:
    // Settings.
    bool isOnEnable = false;
    bool isInitialDelay = false;
    float initialDelay = 0;
    MovementProperties movementProps;
    RotationProperties rotationProps;
    ScaleProperties scaleProps;

    // State.
    bool canMove = false, canRorate = false, canScale = false;
    bool setMoveDelay = false, setRotationDelay = false, setScaleDelay = false;
    bool isSet = false;
    engine::TweenHandle moveTween, rotateTween, scaleTween;
    engine::Vec3 tempPos{};
    engine::Vec3 currentPos{};
    bool isFirstTime = false;

    void OnEnabled() override;
    void Start() override;

    // (Re)start one channel from its current settings, whatever its start flag says.
    void InitializeMove();
    void InitializeRotate();
    void InitializeScale();
    // Applies `fromTo` and starts the scale tween alone.
    void ScaleHandler();
    // The object's local position at the first call; later calls return that same position.
    engine::Vec3 SetCurrentPos();

private:
    void MovementHandler();
    void RotationHandler();
    engine::Routine MovementDelayManager();
    engine::Routine RotationDelayManager();
    engine::Routine ScaleDelayManager();
    engine::Routine RepeatDelayManager(bool& canRun, bool& setDelay, engine::TweenHandle& tween,
                                       RepeatDelayPlan (MRS_Manager::*plan)() const);
    RepeatDelayPlan MovePlan() const { return movementProps.DelayPlan(); }
    RepeatDelayPlan RotatePlan() const { return rotationProps.DelayPlan(); }
    RepeatDelayPlan ScalePlan() const { return scaleProps.DelayPlan(); }
    void PlaceAt(engine::Vec3 position, bool isLocal);
};

}  // namespace anim

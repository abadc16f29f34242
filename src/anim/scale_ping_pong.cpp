// The breathing pulse and its rest between pulses.
#include "anim/scale_ping_pong.h"

#include "anim/move_towards.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace anim {

void ScalePingPong::Start() {
    InitialScale = sceneObject().localScale;
    TargetScale = InitialScale * 0.9f;
    canScale = true;
}

void ScalePingPong::Update() {
    engine::Vec3& scale = sceneObject().localScale;
    if (canScale) {
        const engine::Vec3 goal = isUp ? InitialScale : TargetScale;
        scale = MoveTowards(scale, goal, MoveSpeed * engine::Time::frameTime());
        if (scale == goal) {
            if (!isUp) {
                isUp = true;
            } else {
                isUp = false;
                if (canWait) canScale = false;
            }
        }
    }
    if (!canScale && canWait) {
        canWait = false;
        resting_ = true;
        StartRoutine(Rest());
    }
}

// Hiding the object ends its routines; a rest cut short that way starts afresh when it shows again,
// or the pulse would never resume.
void ScalePingPong::OnEnabled() {
    if (!resting_) return;
    resting_ = false;
    canWait = true;
}

engine::Routine ScalePingPong::Rest() {
    co_await engine::WaitRealSeconds(waitTime);
    resting_ = false;
    canScale = true;
    canWait = true;
}

STYLEDUEL_COMPONENT(ScalePingPong) {
    t.Field("MoveSpeed", &ScalePingPong::MoveSpeed);
    t.Field("canWait", &ScalePingPong::canWait);
    t.Field("waitTime", &ScalePingPong::waitTime);
    t.Field("InitialScale", &ScalePingPong::InitialScale);
    t.Field("TargetScale", &ScalePingPong::TargetScale);
    t.Field("isUp", &ScalePingPong::isUp);
    t.Field("canScale", &ScalePingPong::canScale);
}

}  // namespace anim

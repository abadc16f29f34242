// The animator's channels, their tween requests and the repeat-delay routine they share.
#include "anim/mrs_manager.h"

#include "anim/timed_wait.h"
#include "anim/value_name.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/tween/tweens.h"

namespace anim {

using engine::NextFrame;
using engine::Routine;
using engine::Tweens;
using engine::TweenSettings;
using engine::Vec3;
using engine::WaitSeconds;

namespace {
// Turns three settings records into tweens on the component's own object. Starting a channel
// places the object if needed, raises the channel's flags, requests the tween and then starts a
// delay routine; the three routines share one loop, given the channel's flags, tween handle and
// plan. Start collects the handles after the automatic starts, so a routine begun from OnEnabled
// can be running before its handle exists.
template <class Props>
TweenSettings SettingsOf(const Props& p, float duration) {
    // The duration comes in separately because each record names its time field differently; the
    // other fields read here share their names across the records.
    return {.duration = duration, .isLocal = p.isLocal, .ignoreTimeScale = p.ignoreTimeScale,
            .ease = ValueName(p.easeType), .loop = ValueName(p.loopType)};
}
}  // namespace

void MRS_Manager::OnEnabled() {
    // With the flag off, Start does this instead; the two tests exclude each other, so the first
    // frame does not start a channel twice.
    if (!isOnEnable) return;
    if (movementProps.moveNow == StartFlag::yes) InitializeMove();
    if (rotationProps.rotateNow == StartFlag::yes) InitializeRotate();
    if (scaleProps.scaleNow == StartFlag::yes) InitializeScale();
}

void MRS_Manager::Start() {
    if (!isOnEnable) {
        if (movementProps.moveNow == StartFlag::yes) InitializeMove();
        if (rotationProps.rotateNow == StartFlag::yes) InitializeRotate();
        if (scaleProps.scaleNow == StartFlag::yes) InitializeScale();
    }
    // The handles are taken once: the repeat delays are written to the tweens running now.
    for (const engine::TweenHandle& t : Tweens::On(sceneObject())) {
        // One handle is kept per kind; if the object has several tweens of a kind, the last one
        // listed wins.
        switch (t->kind()) {
            case engine::TweenKind::move: moveTween = t; break;
            case engine::TweenKind::rotate: rotateTween = t; break;
            case engine::TweenKind::scale: scaleTween = t; break;
        }
    }
}

void MRS_Manager::PlaceAt(Vec3 position, bool isLocal) {
    if (isLocal) sceneObject().localOffset = position;
    else sceneObject().SetPosition(position);
}

void MRS_Manager::InitializeMove() {
    const bool local = movementProps.isLocal;
    if (movementProps.fromCurrentPosition) {
        // The first start records the position and later starts return to it, so a restart does
        // not begin where the previous tween left the object. This branch takes precedence over
        // moveFrom.
        if (isSet) {
            PlaceAt(tempPos, local);
        } else {
            // Read in the same space PlaceAt writes, local offset or scene position, so the saved
            // value can be put back unchanged.
            tempPos = local ? sceneObject().localOffset : sceneObject().position();
            isSet = true;
        }
    } else if (movementProps.moveFrom) {
        PlaceAt(movementProps.moveFromPosition, local);
    }
    // Both flags must be up before the routine starts: its loop ends at once when canMove is
    // false.
    canMove = true;
    setMoveDelay = true;
    MovementHandler();
    StartRoutine(MovementDelayManager());
}

void MRS_Manager::InitializeRotate() {
    canRorate = true;
    setRotationDelay = true;
    RotationHandler();
    StartRoutine(RotationDelayManager());
}

void MRS_Manager::InitializeScale() {
    canScale = true;
    setScaleDelay = true;
    ScaleHandler();
    StartRoutine(ScaleDelayManager());
}

void MRS_Manager::MovementHandler() {
    Tweens::MoveTo(sceneObject(), movementProps.moveToPosition, SettingsOf(movementProps, movementProps.moveTime));
}

void MRS_Manager::RotationHandler() {
    // A full-turn spin (`rotations`) has no target angle to tween to.
    if (rotationProps.rotationType != RotationType::angle) return;
    Tweens::RotateTo(sceneObject(), rotationProps.rotationAngle, SettingsOf(rotationProps, rotationProps.rotationTime));
}

void MRS_Manager::ScaleHandler() {
    // The tween request carries only a target, so the starting scale has to be set first.
    if (scaleProps.fromTo) sceneObject().localScale = scaleProps.scaleFrom;
    Tweens::ScaleTo(sceneObject(), scaleProps.scaleTo, SettingsOf(scaleProps, scaleProps.scaleTime));
}

Vec3 MRS_Manager::SetCurrentPos() {
    // Despite its name, isFirstTime turns true once the position is captured; a scene that sets it
    // gets the stored currentPos.
    if (!isFirstTime) {
        currentPos = sceneObject().localOffset;
        isFirstTime = true;
    }
    return currentPos;
}

Routine MRS_Manager::MovementDelayManager() {
    return RepeatDelayManager(canMove, setMoveDelay, moveTween, &MRS_Manager::MovePlan);
}
Routine MRS_Manager::RotationDelayManager() {
    return RepeatDelayManager(canRorate, setRotationDelay, rotateTween, &MRS_Manager::RotatePlan);
}
Routine MRS_Manager::ScaleDelayManager() {
    return RepeatDelayManager(canScale, setScaleDelay, scaleTween, &MRS_Manager::ScalePlan);
}

// The references point at this component's own members, which outlive the routine it owns.
Routine MRS_Manager::RepeatDelayManager(bool& canRun, bool& setDelay, engine::TweenHandle& tween,
                                        RepeatDelayPlan (MRS_Manager::*plan)() const) {
    // Holds back only the delay handling, since the tween was requested before this routine
    // started.
    if (isInitialDelay) co_await WaitFor(initialDelay, (this->*plan)().ignoreTimeScale);
    {
        const RepeatDelayPlan p = (this->*plan)();
        // Repeat pauses count game time, so a real-time tween gets none.
        if ((!p.fixed && !p.random) || p.ignoreTimeScale) co_return;
    }
    while (canRun) {
        // The plan is rebuilt from the settings on each pass, so edits made while the routine runs
        // take effect.
        const RepeatDelayPlan p = (this->*plan)();
        // Fixed wins when both kinds are on, unless its value is 0: then a valid random range is
        // used.
        if (p.fixed && p.fixedValue > 0) {
            co_await WaitSeconds(0.05f);
            // The plan is read again because its value may have changed during the wait. One write
            // is enough for a fixed pause, so the routine then ends.
            if (tween) tween->SetRepeatDelay((this->*plan)().fixedValue);
            canRun = false;
            co_return;
        }
        if (p.random && p.minValue >= 0 && p.maxValue > 0) {
            // Without a handle nothing is drawn, and the loop tries again on the next frame.
            if (setDelay && tween) {
                setDelay = false;
                // With minValue 1, maxValue 2 and duration 0.5, d is drawn between 1 and 2.01, and
                // the wait of d + 0.5 seconds covers one pause and one run before the next draw.
                const float d = engine::Random::Range(p.minValue, p.maxValue + 0.01f);
                tween->SetRepeatDelay(d);
                co_await WaitSeconds(d + p.duration);
                setDelay = true;
            }
            // Also how the routine waits for the first frame to capture the handle.
            co_await NextFrame{};
            continue;
        }
        // Reached when no enabled kind has usable values, such as a fixed value of 0 or a negative
        // minimum with random on.
        canRun = false;
        co_return;
    }
}

// The tween handles are not registered as fields; Start fills them from the running tweens.
STYLEDUEL_COMPONENT(MRS_Manager) {
    t.Field("isOnEnable", &MRS_Manager::isOnEnable);
    t.Field("isInitialDelay", &MRS_Manager::isInitialDelay);
    t.Field("initialDelay", &MRS_Manager::initialDelay);
    t.Field("movementProps", &MRS_Manager::movementProps);
    t.Field("rotationProps", &MRS_Manager::rotationProps);
    t.Field("scaleProps", &MRS_Manager::scaleProps);
    t.Field("canMove", &MRS_Manager::canMove);
    t.Field("canRorate", &MRS_Manager::canRorate);
    t.Field("canScale", &MRS_Manager::canScale);
    t.Field("setMoveDelay", &MRS_Manager::setMoveDelay);
    t.Field("setRotationDelay", &MRS_Manager::setRotationDelay);
    t.Field("setScaleDelay", &MRS_Manager::setScaleDelay);
    t.Field("isSet", &MRS_Manager::isSet);
    t.Field("tempPos", &MRS_Manager::tempPos);
    t.Field("currentPos", &MRS_Manager::currentPos);
    t.Field("isFirstTime", &MRS_Manager::isFirstTime);
    t.Method("InitializeMove", &MRS_Manager::InitializeMove);
    t.Method("InitializeRotate", &MRS_Manager::InitializeRotate);
    t.Method("InitializeScale", &MRS_Manager::InitializeScale);
    t.Method("ScaleHandler", &MRS_Manager::ScaleHandler);
    t.Method("SetCurrentPos", &MRS_Manager::SetCurrentPos);
}

}  // namespace anim

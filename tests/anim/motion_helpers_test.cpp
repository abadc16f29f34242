// The idle motion helpers: the breathing pulse and its real-time rest, the spins, and the scroller reset.
#include <gtest/gtest.h>

#include "anim/object_rotator.h"
#include "anim/rotate_circle.h"
#include "anim/scale_ping_pong.h"
#include "anim/scroller_manager.h"
#include "engine/time.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {
using engine::SceneObject;
using engine::Time;
using engine::Vec3;
using engine::World;

// Tests that use RestingPulse read the object's scale through `pulse`; the others create their own
// objects and leave it null.
class MotionHelpers : public testing_support::EngineTest {
protected:
    // A pulse on an object at scale 2 that rests one second after each pulse.
    anim::ScalePingPong* RestingPulse() {
        pulse = World::Get().CreateObject("Pulse");
        // Hidden while the settings go in, so the component comes alive with its rest already
        // configured.
        pulse->SetShown(false);
        pulse->localScale = {2, 2, 2};
        auto* p = pulse->AddComponent<anim::ScalePingPong>();
        p->canWait = true;
        p->waitTime = 1;
        pulse->SetShown(true);
        return p;
    }
    SceneObject* pulse = nullptr;
};

TEST_F(MotionHelpers, PingPongShrinksAlongTheDiagonalAndReturns) {
    SceneObject* o = World::Get().CreateObject("Pulse");
    o->localScale = {2, 2, 2};
    auto* p = o->AddComponent<anim::ScalePingPong>();
    // 0.2 on each axis is 0.346 along the diagonal: 0.69 s at 0.5 per second.
    Run(0.68f);
    // After 0.68 s the scale has covered 0.34 of the 0.346, which leaves each axis near 1.804,
    // just short of the turn.
    EXPECT_GT(o->localScale.x, 1.8f);
    EXPECT_FALSE(p->isUp);
    Run(0.02f);
    // By 0.70 s the distance would be 0.35, past the end, so arriving has to land on 1.8 instead
    // of overshooting.
    EXPECT_EQ(o->localScale, (Vec3{1.8f, 1.8f, 1.8f}));
    EXPECT_TRUE(p->isUp);
    Run(0.7f);
    EXPECT_EQ(o->localScale, (Vec3{2, 2, 2}));
    EXPECT_FALSE(p->isUp);
    Run(0.1f);
    EXPECT_LT(o->localScale.x, 2) << "without canWait the next pulse starts at once";
}

TEST_F(MotionHelpers, PingPongRestsInRealTimeBetweenPulses) {
    auto* p = RestingPulse();
    SceneObject* o = pulse;
    Run(1.4f);  // one pulse (1.39 s)
    ASSERT_EQ(o->localScale, (Vec3{2, 2, 2}));
    // A pulse is two legs of about 0.693 s, so the rest has just begun; canScale stays false while
    // it lasts.
    EXPECT_FALSE(p->canScale);
    Time::SetTimeScale(0);
    // This brings the rest to about 0.96 s and the next run to 1.06 s, one on each side of
    // waitTime.
    Run(0.95f);
    EXPECT_FALSE(p->canScale) << "still resting";
    Run(0.1f);
    EXPECT_TRUE(p->canScale) << "the rest counts real time while the game is paused";
    EXPECT_TRUE(p->canWait);
    Run(0.5f);
    EXPECT_EQ(o->localScale, (Vec3{2, 2, 2})) << "the pulse itself does not move at time scale 0";
    Time::SetTimeScale(1);
    Run(0.1f);
    EXPECT_LT(o->localScale.x, 2);
}

TEST_F(MotionHelpers, PingPongHiddenDuringItsRestPulsesAgainWhenShown) {
    auto* p = RestingPulse();
    SceneObject* o = pulse;
    Run(1.6f);  // one pulse, then resting
    ASSERT_FALSE(p->canScale);
    o->SetShown(false);
    Run(2);
    o->SetShown(true);
    // A rest that ran on while hidden would be over by now, and one resumed with its remaining 0.8
    // s would end before 0.9 s. Either would show as a scale below 2.
    Run(0.9f);
    EXPECT_EQ(o->localScale, (Vec3{2, 2, 2})) << "a fresh rest of one second";
    Run(0.3f);
    EXPECT_LT(o->localScale.x, 2) << "then the next pulse";
    EXPECT_TRUE(p->canWait);
}

TEST_F(MotionHelpers, RotateCircleSpinsItsTargetAndNothingWithoutOne) {
    SceneObject* o = World::Get().CreateObject("Spinner");
    SceneObject* ring = World::Get().CreateObject("Ring");
    ring->localEuler = {10, 20, 30};
    auto* r = o->AddComponent<anim::RotateCircle>();
    r->rotationSpeed = 90;
    Run(1);
    EXPECT_EQ(o->localEuler, (Vec3{})) << "no target: nothing turns";
    r->_Target = ring;
    Run(1);
    EXPECT_FLOAT_EQ(ring->localEuler.x, 10);
    EXPECT_FLOAT_EQ(ring->localEuler.y, 20);
    // 30 + 90 * 1 = 120. The second spent without a target is not made up later, or this would
    // read 210.
    EXPECT_NEAR(ring->localEuler.z, 120, 1e-3f);
}

struct RotatorCase {
    anim::Axis axis;
    float speed;
    float seconds;
    float degree;  // wrapped at 360, keeping the sign
    // The spun axis ends at the accumulated degree, which replaces its starting angle: X starts at
    // 5 and ends at -135, not -130.
    Vec3 expected;
};

class ObjectRotatorSpin : public MotionHelpers, public testing::WithParamInterface<RotatorCase> {};

TEST_P(ObjectRotatorSpin, SpinsOneAxisAndKeepsTheOthers) {
    SceneObject* o = World::Get().CreateObject("Rotor");
    o->localEuler = {5, 15, 25};
    o->SetShown(false);
    auto* r = o->AddComponent<anim::ObjectRotator>();
    r->RotateAxis = GetParam().axis;
    r->RotarSpeed = GetParam().speed;
    o->SetShown(true);
    Run(GetParam().seconds);
    // The degree counts from 0: Y turns 100 * 4 = 400 and wraps to 40, Z turns -400 and wraps to
    // -40.
    EXPECT_NEAR(r->rotateDegree, GetParam().degree, 1e-2f);
    EXPECT_NEAR(o->localEuler.x, GetParam().expected.x, 1e-2f);
    EXPECT_NEAR(o->localEuler.y, GetParam().expected.y, 1e-2f);
    EXPECT_NEAR(o->localEuler.z, GetParam().expected.z, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Axes, ObjectRotatorSpin,
                         testing::Values(RotatorCase{anim::Axis::X, -90, 1.5f, -135, {-135, 15, 25}},
                                         RotatorCase{anim::Axis::Y, 100, 4, 40, {5, 40, 25}},
                                         RotatorCase{anim::Axis::Z, -200, 2, -40, {5, 15, -40}}),
                         [](const auto& info) {
                             const anim::Axis axis = info.param.axis;
                             return std::string(axis == anim::Axis::X ? "X" : axis == anim::Axis::Y ? "Y" : "Z");
                         });

TEST_F(MotionHelpers, ScrollerReturnsToItsFirstPositionWhenShownAgain) {
    SceneObject* parent = World::Get().CreateObject("Viewport");
    parent->localOffset = {100, 0, 0};
    SceneObject* content = World::Get().CreateObject("Content", parent);
    content->localOffset = {0, 50, 0};
    auto* s = content->AddComponent<anim::ScrollerManager>();
    EXPECT_TRUE(s->isInitialized);
    // The recorded position is in world space: the parent's 100 on x plus the content's own 50 on
    // y.
    EXPECT_EQ(s->initialPosition, (Vec3{100, 50, 0}));
    content->localOffset = {0, -900, 0};  // the player scrolled
    // The parent is toggled, not the content, and no frame runs before the check, so the reset has
    // to happen during the showing itself.
    parent->SetShown(false);
    parent->SetShown(true);
    EXPECT_EQ(content->position(), (Vec3{100, 50, 0}));
}

}  // namespace

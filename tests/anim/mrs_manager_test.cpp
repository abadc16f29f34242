// The move, rotate and scale animator: when its channels start, how moves replay from home, which repeat
// pause each delay setting writes to the running tween, and the recorded positions.
#include "anim/mrs_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {
using anim::MRS_Manager;
using anim::StartFlag;
using engine::SceneObject;
using engine::TweenKind;
using engine::Tweens;
using engine::Vec3;

// Supplies the kind part of the generated test names. Anything that is neither move nor rotate
// reads as Scale, so a new kind needs its own branch to keep names unique.
const char* KindName(TweenKind kind) {
    return kind == TweenKind::move ? "Move" : kind == TweenKind::rotate ? "Rotate" : "Scale";
}

// Holds the animated object of the current test and the helpers that build and inspect it. Running
// tweens live in the engine's shared Tweens registry, not in the fixture, so they have to be
// cleared around each test or one test's tweens would be counted in the next.
class Animator : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tweens::Clear();
        // A fixed seed makes the random delays repeat from run to run, so a failure in a drawn
        // value can be reproduced.
        engine::Random::Seed(7);
    }
    void TearDown() override {
        // Mirrors SetUp in reverse: the tweens go before the base class takes down the engine
        // state.
        Tweens::Clear();
        EngineTest::TearDown();
    }
    // An animator whose settings are filled before it comes alive, as a scene load does.
    template <class Configure>
    MRS_Manager* Make(Configure configure, Vec3 at = {}) {
        // Each call overwrites `object`, so a test that calls Make twice must destroy or finish
        // with the first object before the second call.
        object = engine::World::Get().CreateObject("Animated");
        // Showing the object is what brings the animator to life. Without hiding it first,
        // AddComponent would enable it with default settings and `configure` would come too late
        // for the start flags.
        object->SetShown(false);
        object->localOffset = at;
        auto* m = object->AddComponent<MRS_Manager>();
        configure(*m);
        object->SetShown(true);
        return m;
    }
    // Gives the first tween of that kind on the current object, or null when none is running. The
    // pointer does not own the tween, so fetch it again after running more frames.
    engine::Tween* TweenOf(TweenKind kind) const {
        for (auto& t : Tweens::On(*object))
            if (t->kind() == kind) return t.get();
        return nullptr;
    }
    // Fills in the target, time and loop but leaves moveNow alone, so a test decides separately
    // whether the move starts by itself or through InitializeMove.
    static void Moving(MRS_Manager& m, Vec3 to, float time, anim::LoopType loop = anim::LoopType::none) {
        m.movementProps.moveToPosition = to;
        m.movementProps.moveTime = time;
        m.movementProps.loopType = loop;
    }
    // The settings of one channel, written into the record of that channel.
    struct Channel {
        // Tests fill this with designated initializers, which must follow the declaration order,
        // so reordering these fields breaks the callers. Whatever a test leaves out means linear,
        // played once, world space, game time and no delay.
        anim::EaseType ease = anim::EaseType::linear;
        anim::LoopType loop = anim::LoopType::none;
        bool isLocal = false, ignoreTimeScale = false;
        float time = 0;
        Vec3 target{};
        bool fixed = false;
        float fixedValue = 0;
        bool random = false;
        float minValue = 0, maxValue = 0;
    };
    // Writes one channel's settings and leaves the other two records untouched. It also sets the
    // channel's start flag to yes, so a test that wants the channel idle has to set the flag back
    // afterwards.
    static void Configure(MRS_Manager& m, TweenKind kind, const Channel& c) {
        // The three records hold the same settings under different field names, so each case maps
        // them by hand; a new setting has to be added to all three.
        switch (kind) {
            case TweenKind::move: {
                auto& p = m.movementProps;
                p.moveNow = StartFlag::yes;
                p.easeType = c.ease, p.loopType = c.loop, p.isLocal = c.isLocal, p.ignoreTimeScale = c.ignoreTimeScale;
                p.moveTime = c.time, p.moveToPosition = c.target;
                p.fixMoveDelay = c.fixed, p.fixMoveDelayValue = c.fixedValue;
                p.randomMoveDelay = c.random, p.minMoveDelayValue = c.minValue, p.maxMoveDelayValue = c.maxValue;
                break;
            }
            case TweenKind::rotate: {
                auto& p = m.rotationProps;
                p.rotateNow = StartFlag::yes;
                p.easeType = c.ease, p.loopType = c.loop, p.isLocal = c.isLocal, p.ignoreTimeScale = c.ignoreTimeScale;
                p.rotationTime = c.time, p.rotationAngle = c.target;
                p.fixRotationDelay = c.fixed, p.fixRotationDelayValue = c.fixedValue;
                p.randomRotationDelay = c.random, p.minRotationDelayValue = c.minValue, p.maxRotationDelayValue = c.maxValue;
                break;
            }
            case TweenKind::scale: {
                auto& p = m.scaleProps;
                p.scaleNow = StartFlag::yes;
                // isLocal is written here like in the other channels, though AnimatorRequests
                // expects a scale tween to be local whatever it says.
                p.easeType = c.ease, p.loopType = c.loop, p.isLocal = c.isLocal, p.ignoreTimeScale = c.ignoreTimeScale;
                p.scaleTime = c.time, p.scaleTo = c.target;
                p.fixScaleDelay = c.fixed, p.fixScaleDelayValue = c.fixedValue;
                p.randomScaleDelay = c.random, p.minScaleDelayValue = c.minValue, p.maxScaleDelayValue = c.maxValue;
                break;
            }
        }
    }
    // Returns the animator's own handle by reference. It can be empty, so test it before
    // dereferencing, and do not keep it past the animator's life.
    static const engine::TweenHandle& Captured(const MRS_Manager& m, TweenKind kind) {
        return kind == TweenKind::move ? m.moveTween : kind == TweenKind::rotate ? m.rotateTween : m.scaleTween;
    }
    SceneObject* object = nullptr;
};

// Compares axis by axis so a failure names the component that is off. Pass a wider eps when
// checking a tween in mid-run, where the value depends on the exact frame.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// --- starting ---------------------------------------------------------------------------------------

struct EnableCase {
    bool isOnEnable;
    // The expected outcome: whether a second showing plays the flagged channels again.
    bool restartsOnReenable;
};

class AnimatorEnabling : public Animator, public testing::WithParamInterface<EnableCase> {};

TEST_P(AnimatorEnabling, StartsFlaggedChannelsOnceOrOnEveryEnabling) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        m.isOnEnable = GetParam().isOnEnable;
        m.movementProps.moveNow = StartFlag::yes;
        Moving(m, {10, 0, 0}, 0.5f);
        m.scaleProps.scaleNow = StartFlag::yes;
        m.scaleProps.scaleTo = {2, 2, 2};
        m.scaleProps.scaleTime = 0.5f;
        m.rotationProps.rotationAngle = {0, 0, 90};  // start flag `no`: never starts by itself
        m.rotationProps.rotationTime = 0.5f;
    });
    // One second is enough for the 0.5 s runs to finish, whether they start on enabling or on the
    // first frame.
    Run(1);
    ExpectNear(object->localOffset, {10, 0, 0});
    ExpectNear(object->localScale, {2, 2, 2});
    EXPECT_EQ(object->localEuler.z, 0);
    EXPECT_EQ(Tweens::On(*object).size(), 0u) << "runs that play once are over";

    object->SetShown(false);
    // Put back while hidden, so the next checks can tell a replay, which reaches the targets
    // again, from no replay, which leaves these values as they are.
    object->localOffset = {};
    object->localScale = {1, 1, 1};
    object->SetShown(true);
    Run(1);
    if (GetParam().restartsOnReenable) {
        ExpectNear(object->localOffset, {10, 0, 0});
        ExpectNear(object->localScale, {2, 2, 2});
    } else {
        ExpectNear(object->localOffset, {});
        ExpectNear(object->localScale, {1, 1, 1});
    }
    EXPECT_EQ(object->localEuler.z, 0);
    EXPECT_TRUE(m->canMove) << "a run without delay kinds still flags the channel";
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorEnabling, testing::Values(EnableCase{true, true}, EnableCase{false, false}),
                         [](const auto& info) { return info.param.isOnEnable ? "OnEveryEnabling" : "OnceOnFirstFrame"; });

TEST_F(Animator, ChannelsFlaggedNoRunWhenStartedByHand) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        Moving(m, {0, 5, 0}, 0.25f);
        m.rotationProps.rotationAngle = {0, 0, 45};
        m.rotationProps.rotationTime = 0.25f;
        m.scaleProps.scaleTo = {3, 3, 3};
        m.scaleProps.scaleTime = 0.25f;
    });
    Run(0.5f);
    EXPECT_EQ(Tweens::On(*object).size(), 0u);
    m->InitializeMove();
    m->InitializeRotate();
    m->InitializeScale();
    // Counted before any frame runs: each Initialize call creates its tween immediately and
    // ignores the start flag.
    EXPECT_EQ(Tweens::On(*object).size(), 3u);
    Run(0.5f);
    ExpectNear(object->localOffset, {0, 5, 0});
    ExpectNear(object->localEuler, {0, 0, 45});
    ExpectNear(object->localScale, {3, 3, 3});
}

TEST_F(Animator, RotationsTypeStartsNoRotateTween) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        m.rotationProps.rotationType = anim::RotationType::rotations;
        m.rotationProps.rotationAngle = {0, 0, 90};
        m.rotationProps.rotationTime = 0.5f;
    });
    // The call is accepted but creates nothing for this rotation type, neither at once nor during
    // the second that follows.
    m->InitializeRotate();
    EXPECT_EQ(TweenOf(TweenKind::rotate), nullptr);
    Run(1);
    EXPECT_EQ(object->localEuler.z, 0);
    // The same animator now gets a tween, so the type is read on each InitializeRotate call and
    // not fixed when the animator comes alive.
    m->rotationProps.rotationType = anim::RotationType::angle;
    m->InitializeRotate();
    EXPECT_NE(TweenOf(TweenKind::rotate), nullptr);
}

TEST_F(Animator, ScaleFromToSnapsToTheStartScaleFirst) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        m.scaleProps.fromTo = true;
        m.scaleProps.scaleFrom = {0.5f, 0.5f, 0.5f};
        m.scaleProps.scaleTo = {1.5f, 1.5f, 1.5f};
        m.scaleProps.scaleTime = 1;
    });
    // Called directly instead of through InitializeScale. The snap to scaleFrom happens inside the
    // call, before any frame runs.
    m->ScaleHandler();
    ExpectNear(object->localScale, {0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(m->canScale) << "the handler alone sets no flag";
    Run(0.5f);
    // Half of the 1 s run leads from 0.5 to 1.0. One frame at 60 per second moves the scale by
    // about 0.017, which the 0.02 tolerance covers.
    ExpectNear(object->localScale, {1, 1, 1}, 0.02f);
}

// Pairs the animator's own ease and loop names with the engine values they must translate to, plus
// the two flags that are passed on.
struct RequestCase {
    TweenKind kind;
    anim::EaseType ease;
    anim::LoopType loop;
    engine::Ease facilityEase;
    engine::LoopMode facilityLoop;
    bool isLocal, ignoreTimeScale;
};

class AnimatorRequests : public Animator, public testing::WithParamInterface<RequestCase> {};

TEST_P(AnimatorRequests, HandEachChannelsOwnSettingsToTheFacility) {
    const RequestCase& c = GetParam();
    Make([&](MRS_Manager& m) {
        // The other channels carry different settings, so a channel reading another's record shows.
        for (TweenKind other : {TweenKind::move, TweenKind::rotate, TweenKind::scale})
            if (other != c.kind)
                Configure(m, other, {.ease = anim::EaseType::easeInBounce, .loop = anim::LoopType::loop, .isLocal = !c.isLocal,
                                     .ignoreTimeScale = !c.ignoreTimeScale, .time = 9, .target = {7, 7, 7}});
        Configure(m, c.kind, {.ease = c.ease, .loop = c.loop, .isLocal = c.isLocal, .ignoreTimeScale = c.ignoreTimeScale,
                              .time = 0.75f, .target = {1, 2, 3}});
    });
    // One frame lets the flagged channels start; with 0.75 s to run, the tween is still there to
    // be inspected.
    Step(1);
    engine::Tween* t = TweenOf(c.kind);
    ASSERT_NE(t, nullptr);
    // The three components differ, so swapped axes would show, and none of them is the 7 given to
    // the other channels.
    EXPECT_EQ(t->target(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(t->duration(), 0.75f);
    EXPECT_EQ(t->ease(), c.facilityEase);
    EXPECT_EQ(t->loop(), c.facilityLoop);
    EXPECT_EQ(t->ignoreTimeScale(), c.ignoreTimeScale);
    EXPECT_EQ(t->isLocal(), c.kind == TweenKind::scale || c.isLocal) << "a scale is always local";
    EXPECT_TRUE(engine::LogLines().empty()) << "every ease and loop name is one the facility knows";
}

// Each channel appears twice, and between its two rows both flags take both values. The index in
// the generated name keeps the two rows apart, as in Move0 and Move1.
INSTANTIATE_TEST_SUITE_P(
    Channels, AnimatorRequests,
    testing::Values(
        RequestCase{TweenKind::move, anim::EaseType::easeOutBack, anim::LoopType::pingPong, engine::Ease::easeOutBack,
                    engine::LoopMode::pingPong, true, false},
        RequestCase{TweenKind::move, anim::EaseType::spring, anim::LoopType::none, engine::Ease::spring,
                    engine::LoopMode::none, false, true},
        RequestCase{TweenKind::rotate, anim::EaseType::easeInElastic, anim::LoopType::loop, engine::Ease::easeInElastic,
                    engine::LoopMode::loop, true, true},
        RequestCase{TweenKind::rotate, anim::EaseType::easeOutBounce, anim::LoopType::pingPong, engine::Ease::easeOutBounce,
                    engine::LoopMode::pingPong, false, false},
        RequestCase{TweenKind::scale, anim::EaseType::easeOutElastic, anim::LoopType::pingPong, engine::Ease::easeOutElastic,
                    engine::LoopMode::pingPong, false, true},
        RequestCase{TweenKind::scale, anim::EaseType::easeInBack, anim::LoopType::none, engine::Ease::easeInBack,
                    engine::LoopMode::none, true, false}),
    [](const auto& info) { return std::string(KindName(info.param.kind)) + std::to_string(info.index); });

// --- positions --------------------------------------------------------------------------------------

TEST_F(Animator, FromCurrentPositionReplaysFromTheFirstHomeAndIgnoresMoveFrom) {
    // The object starts at (1, 2, 0), which becomes its home. moveFrom is switched on as well,
    // with a position far from home, so the checks show which of the two settings wins.
    MRS_Manager* m = Make(
        [](MRS_Manager& m) {
            Moving(m, {100, 0, 0}, 0.5f);
            m.movementProps.fromCurrentPosition = true;
            m.movementProps.moveFrom = true;
            m.movementProps.moveFromPosition = {-50, -50, 0};
        },
        {1, 2, 0});
    m->InitializeMove();
    // No frame has run yet, so this sees where InitializeMove itself puts the object: at home, not
    // at (-50, -50, 0).
    ExpectNear(object->localOffset, {1, 2, 0});
    Run(0.25f);
    // Halfway through an even run from 1 to 100, x would be about 50; the loose bound leaves room
    // for frame timing.
    EXPECT_GT(object->localOffset.x, 30);
    Run(0.5f);
    ExpectNear(object->localOffset, {100, 0, 0});

    // The object now rests on its target. Without the jump back home, the second run would start
    // and end at (100, 0, 0) and nothing would move.
    m->InitializeMove();
    ExpectNear(object->localOffset, {1, 2, 0});
    Run(1);
    ExpectNear(object->localOffset, {100, 0, 0});
    // Home is still the first position after two runs; recording it again on the second call would
    // have stored (100, 0, 0).
    ExpectNear(m->tempPos, {1, 2, 0});
}

TEST_F(Animator, MoveFromPlacesTheObjectInWorldOrLocalSpace) {
    SceneObject* parent = engine::World::Get().CreateObject("Parent");
    parent->localOffset = {10, 10, 0};
    for (bool local : {true, false}) {
        MRS_Manager* m = Make([&](MRS_Manager& m) {
            Moving(m, {0, 0, 0}, 1);
            m.movementProps.isLocal = local;
            m.movementProps.moveFrom = true;
            m.movementProps.moveFromPosition = {3, 4, 0};
        });
        // The parent's offset is what separates the two spaces. With isLocal the offset becomes
        // (3, 4, 0) and the world position (13, 14, 0); without it the world position is (3, 4, 0)
        // and the offset (-7, -6, 0).
        object->SetParent(parent);
        m->InitializeMove();
        ExpectNear(local ? object->localOffset : object->position(), {3, 4, 0});
    }
}

TEST_F(Animator, SetCurrentPosKeepsTheFirstRecordedPosition) {
    MRS_Manager* m = Make([](MRS_Manager&) {}, {4, 5, 6});
    ExpectNear(m->SetCurrentPos(), {4, 5, 6});
    object->localOffset = {-20, 0, 0};
    // The object has moved to x = -20, yet the call still answers with the position recorded
    // first, which is what lets moves replay from home.
    ExpectNear(m->SetCurrentPos(), {4, 5, 6});
    // True even after two calls, so do not read the flag as "nothing recorded yet".
    EXPECT_TRUE(m->isFirstTime);
}

// --- repeat delays ----------------------------------------------------------------------------------

struct DelayCase {
    const char* name;
    bool fixed;
    float fixedValue;
    bool random;
    float minValue, maxValue;
    bool ignoreTimeScale;
    // expected repeat delay after a while: exact value, or a drawn one in [min, max + 0.01]
    float expectFixed;
    bool expectDrawn;
};

// Combines the nine settings with the three channels into 27 tests, so a rule that holds for one
// channel is checked for the others too.
class AnimatorDelays : public Animator, public testing::WithParamInterface<std::tuple<DelayCase, TweenKind>> {};

TEST_P(AnimatorDelays, WritesThePauseTheSettingsAskFor) {
    const auto& [c, kind] = GetParam();
    MRS_Manager* m = Make([&](MRS_Manager& m) {
        Configure(m, kind, {.loop = anim::LoopType::loop, .ignoreTimeScale = c.ignoreTimeScale, .time = 0.2f, .target = {1, 1, 1},
                            .fixed = c.fixed, .fixedValue = c.fixedValue, .random = c.random, .minValue = c.minValue,
                            .maxValue = c.maxValue});
    });
    // Long enough for the 0.05 s wait before a fixed pause is written, and shorter than the first
    // 0.2 s run.
    Run(0.1f);
    const engine::TweenHandle& captured = Captured(*m, kind);
    ASSERT_TRUE(captured) << "the first frame captures the running tween of the channel";
    const float d = captured->repeatDelay();
    if (c.expectDrawn) {
        EXPECT_GE(d, c.minValue);
        EXPECT_LE(d, c.maxValue + 0.01f);
    } else {
        // An expected 0 means the settings lead to no pause being written.
        EXPECT_FLOAT_EQ(d, c.expectFixed);
    }
}

// Columns follow DelayCase: fixed and its value, random with its min and max, ignoreTimeScale,
// then the expectation. A fixed delay of 0 counts as unset and lets the random range of 1 to 2
// apply, while a range of -1 to 2 or 0 to 0 draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Settings, AnimatorDelays,
    testing::Combine(
        testing::Values(DelayCase{"Fixed", true, 0.5f, false, 0, 0, false, 0.5f, false},
                        DelayCase{"FixedWinsOverRandom", true, 0.5f, true, 1, 2, false, 0.5f, false},
                        DelayCase{"ZeroFixedFallsThroughToRandom", true, 0, true, 1, 2, false, 0, true},
                        DelayCase{"Random", false, 0, true, 1, 2, false, 0, true},
                        DelayCase{"NegativeMinTurnsRandomOff", false, 0, true, -1, 2, false, 0, false},
                        DelayCase{"ZeroMaxTurnsRandomOff", false, 0, true, 0, 0, false, 0, false},
                        DelayCase{"RealTimeFixedWritesNothing", true, 0.5f, false, 0, 0, true, 0, false},
                        DelayCase{"RealTimeRandomWritesNothing", false, 0, true, 1, 2, true, 0, false},
                        DelayCase{"NoDelayKind", false, 0, false, 0, 0, false, 0, false}),
        testing::Values(TweenKind::move, TweenKind::rotate, TweenKind::scale)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + KindName(std::get<1>(info.param));
    });

// The 0.05 s before a fixed pause is written and the wait of pause plus run before the next draw both
// count game time: nothing happens while the game is paused.
TEST_F(Animator, DelayRoutinesWaitInGameTime) {
    MRS_Manager* fixed = Make([](MRS_Manager& m) {
        Configure(m, TweenKind::move, {.loop = anim::LoopType::loop, .time = 0.2f, .target = {1, 0, 0}, .fixed = true,
                                       .fixedValue = 0.75f});
    });
    // Paused before the first frame. The tween is still captured, because frames keep coming, but
    // the delay routine's clock stands still.
    engine::Time::SetTimeScale(0);
    Run(1);
    ASSERT_TRUE(fixed->moveTween);
    EXPECT_EQ(fixed->moveTween->repeatDelay(), 0) << "still in the 0.05 s wait";
    engine::Time::SetTimeScale(1);
    // Two frames are about 0.033 s, short of the 0.05 s wait; the two after them bring it to about
    // 0.067 s, past it.
    Step(2);
    EXPECT_EQ(fixed->moveTween->repeatDelay(), 0);
    Step(2);
    EXPECT_FLOAT_EQ(fixed->moveTween->repeatDelay(), 0.75f);
    // Destroyed before the next Make, which replaces `object`, the pointer needed to do it.
    engine::World::Get().Destroy(object);
    Step(1);

    MRS_Manager* random = Make([](MRS_Manager& m) {
        Configure(m, TweenKind::move, {.loop = anim::LoopType::loop, .time = 0.2f, .target = {1, 0, 0}, .random = true,
                                       .minValue = 1, .maxValue = 2});
    });
    Step(2);  // the first frame captures the handle, the next one draws
    const float first = random->moveTween->repeatDelay();
    ASSERT_GE(first, 1.0f);
    engine::Time::SetTimeScale(0);
    // Longer than the longest possible wait of 2.01 s plus the 0.2 s run, so a routine counting
    // real time would have drawn again by now.
    Run(5);
    EXPECT_EQ(random->moveTween->repeatDelay(), first) << "no redraw while paused";
    engine::Time::SetTimeScale(1);
    int frames = 0;
    // Counts frames until the value changes; a first draw of 1.5 should take about 1.7 s, or 102
    // frames. The limit of 300 frames ends the loop if no redraw comes.
    while (random->moveTween->repeatDelay() == first && frames < 60 * 5) {
        Step(1);
        ++frames;
    }
    // The draw waits its pause plus one run, then one more frame.
    EXPECT_NEAR(frames / 60.0f, first + 0.2f, 3.0f / 60);
}

TEST_F(Animator, TweensStartedAfterTheFirstFrameAreNotCaptured) {
    for (bool fixed : {true, false}) {
        MRS_Manager* m = Make([&](MRS_Manager& m) {
            Configure(m, TweenKind::move, {.loop = anim::LoopType::loop, .time = 0.2f, .target = {1, 0, 0}, .fixed = fixed,
                                           .fixedValue = 0.5f, .random = !fixed, .minValue = 1, .maxValue = 2});
            // Has to follow Configure, which sets the flag to yes.
            m.movementProps.moveNow = StartFlag::no;  // nothing runs on the first frame
        });
        Step(1);
        // Started by hand one frame late: the tween runs and loops, but the animator took its
        // handles on the first frame, so moveTween stays empty.
        m->InitializeMove();
        Run(1);
        SCOPED_TRACE(fixed ? "fixed" : "random");
        ASSERT_NE(TweenOf(TweenKind::move), nullptr);
        EXPECT_FALSE(m->moveTween);
        EXPECT_EQ(TweenOf(TweenKind::move)->repeatDelay(), 0) << "no pause reaches a tween that was never captured";
        EXPECT_EQ(m->canMove, !fixed) << "the fixed branch ends, the random one keeps waiting for a handle";
        engine::World::Get().Destroy(object);
        Step(1);
    }
}

TEST_F(Animator, FixedDelayIsWrittenOnceAfterTheInitialDelay) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        m.movementProps.moveNow = StartFlag::yes;
        Moving(m, {1, 0, 0}, 0.2f, anim::LoopType::loop);
        m.isInitialDelay = true;
        m.initialDelay = 1;
        m.movementProps.fixMoveDelay = true;
        m.movementProps.fixMoveDelayValue = 0.75f;
    });
    // The 0.05 s wait comes on top of the initial delay, so the pause is due at about 1.05 s: not
    // yet here, but written by the check 0.1 s later.
    Run(1);
    EXPECT_EQ(m->moveTween->repeatDelay(), 0);
    EXPECT_TRUE(m->canMove);
    Run(0.1f);
    EXPECT_FLOAT_EQ(m->moveTween->repeatDelay(), 0.75f);
    // canMove falls once the fixed pause is written, which marks the routine as finished; there is
    // no second write.
    EXPECT_FALSE(m->canMove);
    // The written pause holds between runs: at rest at the start for 0.75 s after each run.
    Run(0.2f);
    // A run lasts 0.2 s, so the one under way when the pause was written is over by now, while the
    // 0.75 s pause that follows it is not.
    EXPECT_TRUE(m->moveTween->pausing());
}

TEST_F(Animator, RandomDelaysAreRedrawnEachRepetitionWithinTheRange) {
    MRS_Manager* m = Make([](MRS_Manager& m) {
        m.movementProps.moveNow = StartFlag::yes;
        Moving(m, {1, 0, 0}, 0.2f, anim::LoopType::loop);
        m.movementProps.randomMoveDelay = true;
        m.movementProps.minMoveDelayValue = 1;
        m.movementProps.maxMoveDelayValue = 2;
    });
    std::vector<float> drawn;
    // 30 s of frames. At 2.21 s per round at most, that gives about 13 draws, so asking for 10
    // leaves some margin.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step(1);
        // An empty handle reads as -1, which the next line skips just like a pause not yet
        // written.
        float d = m->moveTween ? m->moveTween->repeatDelay() : -1;
        if (drawn.empty() && d <= 0) continue;  // the first draw comes the frame after Start takes the tween
        // Stores a value when it changes, not once per frame; two equal draws in a row would count
        // as one.
        if (drawn.empty() || d != drawn.back()) drawn.push_back(d);
    }
    ASSERT_GE(drawn.size(), 10u) << "about one draw per pause plus run (at most 2.21 s)";
    for (float d : drawn) {
        EXPECT_GE(d, 1.0f);
        EXPECT_LE(d, 2.01f);
    }
}

TEST_F(Animator, LoopNoneWithADelayPlaysOnce) {
    for (bool fixed : {true, false}) {
        MRS_Manager* m = Make([&](MRS_Manager& m) {
            m.movementProps.moveNow = StartFlag::yes;
            Moving(m, {6, 0, 0}, 0.3f);
            m.movementProps.fixMoveDelay = fixed;
            m.movementProps.fixMoveDelayValue = 1;
            m.movementProps.randomMoveDelay = !fixed;
            m.movementProps.minMoveDelayValue = 1;
            m.movementProps.maxMoveDelayValue = 2;
        });
        // Outlasts the 0.3 s run plus the longest pause, 2.01 s, so a second run would have begun
        // by now if the delay caused a repeat.
        Run(3);
        ExpectNear(object->localOffset, {6, 0, 0});
        EXPECT_EQ(TweenOf(TweenKind::move), nullptr);
        // The handle tests false once the run is over, so code using moveTween has to check it
        // first.
        EXPECT_FALSE(m->moveTween);
        engine::World::Get().Destroy(object);
        Step(1);
    }
}

// Uses TEST without the fixture: the property records can be created and edited with no world or
// animator around them.
TEST(AnimatorSettings, EditorHandlersKeepOneDelayKind) {
    anim::MovementProperties move;
    // Both kinds are switched on first, so each handler has a conflict to settle. The handler that
    // is called decides which kind stays: OnFixChange clears random, OnRandomChange clears fixed.
    move.fixMoveDelay = move.randomMoveDelay = true;
    move.OnFixChange();
    EXPECT_TRUE(move.fixMoveDelay);
    EXPECT_FALSE(move.randomMoveDelay);
    anim::RotationProperties rotate;
    rotate.fixRotationDelay = rotate.randomRotationDelay = true;
    rotate.OnRandomChange();
    EXPECT_FALSE(rotate.fixRotationDelay);
    EXPECT_TRUE(rotate.randomRotationDelay);
    anim::ScaleProperties scale;
    scale.fixScaleDelay = scale.randomScaleDelay = true;
    scale.OnFixChange();
    EXPECT_FALSE(scale.randomScaleDelay);
}

}  // namespace

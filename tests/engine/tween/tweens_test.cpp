// The tweening facility: every ease lands exactly on its target, loop modes and repeat pauses keep their
// timing in game or real time, and requests supersede, list and remove tweens as the animators rely on.
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Runs tweens on an object frame by frame and reads back its offset, angles and scale, so that
// timing and end values are checked as a scene would see them. A frame lasts 1/60 of a second, so
// 30 steps make half a second. Tweens live in one static list, which SetUp empties before each
// test and TearDown after it. The tests hold them by TweenHandle, which turns false once its tween
// has ended, been replaced, been removed or lost its object.
class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tweens::Clear();
        object = World::Get().CreateObject("Item");
    }
    void TearDown() override {
        Tweens::Clear();
        EngineTest::TearDown();
    }
    // Belongs to the world that made it, so a test must not delete it, nor use it once it is
    // destroyed.
    SceneObject* object = nullptr;
};

// Each axis moves by a different amount (+100, -100, -30), so a swapped or dropped component can't
// pass.
constexpr Vec3 kStart{10, 20, 30};
constexpr Vec3 kTarget{110, -80, 0};

TEST_F(TweenTest, EveryEaseStartsAtTheStartAndEndsExactlyOnTheTarget) {
    for (std::string_view ease : EnumNames(Ease{})) {
        for (TweenKind kind : {TweenKind::move, TweenKind::rotate, TweenKind::scale}) {
            Tweens::Clear();
            object->localOffset = object->localEuler = object->localScale = kStart;
            const TweenSettings settings{.duration = 0.5f, .isLocal = true, .ease = ease};
            TweenHandle t = Tweens::Start(kind, *object, kTarget, settings);
            auto value = [&] {
                return kind == TweenKind::move ? object->localOffset
                       : kind == TweenKind::rotate ? object->localEuler : object->localScale;
            };
            // EnumNames is indexed by the enumerator's number, which works only while the values
            // run from 0 in the order of the names.
            SCOPED_TRACE(std::string(ease) + " " + std::string(EnumNames(kind)[static_cast<int>(kind)]));
            EXPECT_EQ(Evaluate(EaseByName(ease), 0), 0.0f);
            EXPECT_EQ(Evaluate(EaseByName(ease), 1), 1.0f);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->from(), kStart);
            // Half a second is 30 frames: the first is checked here, the other 29 have to bring
            // the value home.
            Step(1);
            EXPECT_NE(value(), kTarget) << "still on its way after one frame";
            Step(29);
            // An exact comparison: start plus full distance could miss by a rounding error, so the
            // target itself has to come out.
            EXPECT_EQ(value(), kTarget);
            EXPECT_FALSE(t) << "a tween that plays once ends at its target";
            Step(5);
            EXPECT_EQ(value(), kTarget);
        }
    }
    // An unknown name would be logged, so an empty log shows that each listed ease was found by
    // its name.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TweenTest, EaseShapes) {
    struct Case { Ease ease; float t; float low, high; };
    // Each curve has to lie within a band at one time; for linear the band is a single value. The
    // In rows mirror the Out rows, in(t) = 1 - out(1 - t): easeOutElastic at 0.15 may give 1.05 to
    // 1.5, so easeInElastic at 0.85 may give -0.5 to -0.05.
    const Case cases[] = {
        {Ease::linear, 0.25f, 0.25f, 0.25f},
        {Ease::easeInBack, 0.3f, -0.2f, -0.01f},     // pulls back first
        {Ease::easeOutBack, 0.7f, 1.01f, 1.2f},      // overshoots, then settles
        {Ease::spring, 0.33f, 1.1f, 1.3f},           // shoots past the target
        {Ease::easeOutBounce, 0.5f, 0.6f, 0.8f},
        {Ease::easeInBounce, 0.5f, 0.2f, 0.4f},
        {Ease::easeOutElastic, 0.15f, 1.05f, 1.5f},
        {Ease::easeInElastic, 0.85f, -0.5f, -0.05f},
    };
    for (const Case& c : cases) {
        float v = Evaluate(c.ease, c.t);
        EXPECT_GE(v, c.low) << EnumNames(Ease{})[static_cast<int>(c.ease)];
        EXPECT_LE(v, c.high) << EnumNames(Ease{})[static_cast<int>(c.ease)];
    }
}

TEST_F(TweenTest, UnknownNamesAreLoggedOnceAndFallBack) {
    object->localOffset = {0, 0, 0};
    TweenHandle t;
    // Both names are wrong in all three calls, yet each is logged just once, the ease first. Each
    // call replaces the tween before it, so t refers to the last.
    for (int i = 0; i < 3; ++i) t = Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1, .ease = "wobble", .loop = "forever"});
    EXPECT_EQ(t->ease(), Ease::linear);
    EXPECT_EQ(t->loop(), LoopMode::none);
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_NE(LogLines()[0].find("\"wobble\""), std::string::npos);
    EXPECT_NE(LogLines()[1].find("\"forever\""), std::string::npos);
    Run(0.5f);
    EXPECT_NEAR(object->localOffset.x, 50, 1e-3f);
}

// Linear tweens from x = 0 to x = 100 over one second; x at the given times.
TEST_F(TweenTest, LoopModesAndRepeatPauses) {
    // The times in a timeline must rise, since the loop below runs the difference from one to the
    // next.
    struct Case { const char* loop; float pause; std::vector<std::pair<float, float>> timeline; };
    // With no pause, the frame that completes a run still shows its end: loop reads 100 at 2.0,
    // not 0. With a pause, the object rests at the end it reached, and loop jumps back only when
    // the pause is over. For pingPong with 0.5: out until 1.0, rest at 100 until 1.5, back until
    // 2.5 (50 at 2.0), rest at 0 until 3.0, out again to 50 at 3.5.
    const Case cases[] = {
        {"none", 0, {{0.5f, 50}, {1.0f, 100}, {1.5f, 100}}},
        {"loop", 0, {{0.5f, 50}, {1.0f, 100}, {1.25f, 25}, {2.0f, 100}, {2.5f, 50}}},
        {"pingPong", 0, {{0.5f, 50}, {1.0f, 100}, {1.25f, 75}, {2.0f, 0}, {2.5f, 50}}},
        {"loop", 0.5f, {{1.0f, 100}, {1.25f, 100}, {1.5f, 0}, {2.0f, 50}, {2.5f, 100}, {3.0f, 0}}},
        {"pingPong", 0.5f, {{1.0f, 100}, {1.25f, 100}, {1.5f, 100}, {2.0f, 50}, {2.5f, 0}, {2.75f, 0}, {3.5f, 50}}},
        {"loop", -1, {{1.0f, 100}, {1.25f, 25}}},  // a pause of 0 or less is skipped
        {"none", 0.5f, {{1.0f, 100}, {2.0f, 100}}},  // nothing repeats, so the pause never shows
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Tweens::Clear();
        SceneObject* o = World::Get().CreateObject("Item");
        TweenHandle t = Tweens::MoveTo(*o, {100, 0, 0}, {.duration = 1, .isLocal = true, .loop = c.loop});
        t->SetRepeatDelay(c.pause);
        float now = 0;
        for (auto [at, x] : c.timeline) {
            Run(at - now);
            now = at;
            EXPECT_NEAR(o->localOffset.x, x, 1e-3f) << c.loop << " pause " << c.pause << " at " << at;
        }
    }
}

TEST_F(TweenTest, GameTimeTweensAndPausesHoldAtTimeScaleZeroRealTimeTweensGoOn) {
    SceneObject* real = World::Get().CreateObject("Real");
    Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1, .isLocal = true});
    Tweens::MoveTo(*real, {100, 0, 0}, {.duration = 1, .isLocal = true, .ignoreTimeScale = true});
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(object->localOffset.x, 0);
    EXPECT_EQ(real->localOffset.x, 100);

    // The pause before a repetition is counted in game seconds, even for a tween that runs in real time.
    Time::SetTimeScale(1);
    // The object stands at 100, where the first tween left it, so each run goes from 100 to 200.
    TweenHandle looping = Tweens::MoveTo(*real, {200, 0, 0}, {.duration = 0.5f, .isLocal = true, .ignoreTimeScale = true, .loop = "loop"});
    looping->SetRepeatDelay(0.5f);
    Run(0.5f);
    EXPECT_EQ(real->localOffset.x, 200);
    // Two real seconds pass with game time stopped; a pause of 0.5 counted in real time would be
    // long over. Half a game second then uses it up, and x is back at 100.
    Time::SetTimeScale(0);
    Run(2.0f);
    EXPECT_TRUE(looping->pausing());
    EXPECT_EQ(real->localOffset.x, 200);
    Time::SetTimeScale(1);
    Run(0.5f);
    EXPECT_EQ(real->localOffset.x, 100) << "the pause is over, the run starts again from its start";
}

TEST_F(TweenTest, ANewTweenSupersedesOnlyTheOneOfItsKind) {
    TweenHandle move = Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1});
    TweenHandle scale = Tweens::ScaleTo(*object, {2, 2, 2}, {.duration = 1});
    TweenHandle rotate = Tweens::RotateTo(*object, {0, 0, 90}, {.duration = 1});
    Run(0.5f);
    TweenHandle move2 = Tweens::MoveTo(*object, {0, 100, 0}, {.duration = 1});
    EXPECT_FALSE(move);
    EXPECT_TRUE(scale);
    EXPECT_TRUE(rotate);
    EXPECT_NEAR(move2->from().x, 50, 1e-3f) << "the new tween starts where the old one left the object";

    std::vector<TweenHandle> on = Tweens::On(*object);
    ASSERT_EQ(on.size(), 3u);
    // Listed in the order they were started: the new move stands last, not in the place of the one
    // it replaced.
    EXPECT_EQ(on[0]->kind(), TweenKind::scale);
    EXPECT_EQ(on[1]->kind(), TweenKind::rotate);
    EXPECT_EQ(on[2]->kind(), TweenKind::move);
    EXPECT_TRUE(Tweens::On(*World::Get().CreateObject("Other")).empty());
}

TEST_F(TweenTest, RemovedTweensStopWhereTheyStand) {
    TweenHandle move = Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1, .isLocal = true});
    TweenHandle scale = Tweens::ScaleTo(*object, {3, 3, 3}, {.duration = 1});
    Run(0.5f);
    Tweens::Remove(move);
    EXPECT_FALSE(move);
    // The scale tween had half a second to go and finishes, while the move stays half way.
    Run(1.0f);
    EXPECT_NEAR(object->localOffset.x, 50, 1e-3f);
    EXPECT_EQ(object->localScale, (Vec3{3, 3, 3}));
    Tweens::MoveTo(*object, {0, 0, 0}, {.duration = 1});
    Tweens::RemoveAll(*object);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, DestroyedObjectTakesItsTweensAlong) {
    // Looping, so it would not end by itself: here only the loss of its object can remove it.
    TweenHandle t = Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1, .loop = "loop"});
    World::Get().Destroy(object);
    Step(1);
    EXPECT_FALSE(t);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, InactiveObjectsHoldTheirTweens) {
    Tweens::MoveTo(*object, {100, 0, 0}, {.duration = 1, .isLocal = true});
    Run(0.25f);
    // Time spent hidden does not count: 0.25 s before and 0.75 s after make up the full second.
    object->SetShown(false);
    Run(1.0f);
    EXPECT_NEAR(object->localOffset.x, 25, 1e-3f);
    object->SetShown(true);
    Run(0.75f);
    EXPECT_EQ(object->localOffset.x, 100);
}

TEST_F(TweenTest, WorldAndLocalTargets) {
    // Under a parent at x = 100, scaled by 2 and turned by 30 degrees about z.
    struct Case { TweenKind kind; bool isLocal; Vec3 target; };
    const Case cases[] = {
        {TweenKind::move, true, {150, 0, 0}},
        {TweenKind::move, false, {150, 0, 0}},
        {TweenKind::rotate, true, {0, 0, 150}},
        {TweenKind::rotate, false, {0, 0, 150}},
        {TweenKind::scale, false, {3, 3, 3}},  // a scale is always local
    };
    for (const Case& c : cases) {
        Tweens::Clear();
        SceneObject* parent = World::Get().CreateObject("Parent");
        parent->localOffset = {100, 0, 0};
        parent->localScale = {2, 2, 2};
        parent->localEuler = {0, 0, 30};
        SceneObject* child = World::Get().CreateObject("Child", parent);
        Tweens::Start(c.kind, *child, c.target, {.duration = 0.5f, .isLocal = c.isLocal});
        Run(0.5f);
        Vec3 local = c.kind == TweenKind::move ? child->localOffset
                     : c.kind == TweenKind::rotate ? child->localEuler : child->localScale;
        Vec3 world = c.kind == TweenKind::move ? child->position() : child->eulerAngles();
        Vec3 reached = c.isLocal || c.kind == TweenKind::scale ? local : world;
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.isLocal ? " local" : " world"));
        EXPECT_NEAR(reached.x, c.target.x, 1e-3f);
        EXPECT_NEAR(reached.y, c.target.y, 1e-3f);
        EXPECT_NEAR(reached.z, c.target.z, 1e-3f);
        // Guards against a world target written straight into the local field: a world angle of
        // 150 under a parent turned by 30 needs a local 120.
        if (!c.isLocal && c.kind != TweenKind::scale) {
            EXPECT_NE(local, c.target);
        }
        World::Get().Destroy(parent);
        Step(1);
    }
}

TEST_F(TweenTest, ATweenAskedForDuringAFrameBeginsWithTheNextOne) {
    struct Starter : Component {
        void Update() override {
            // Without the flag, a new tween would replace the last one each frame and start over
            // from there.
            if (!started) Tweens::MoveTo(sceneObject(), {60, 0, 0}, {.duration = 1, .isLocal = true});
            started = true;
        }
        bool started = false;
    };
    object->AddComponent<Starter>();
    // The first frame only takes the request; the second moves the object by 60/60 = 1.
    Step(1);
    EXPECT_EQ(object->localOffset.x, 0);
    Step(1);
    EXPECT_FLOAT_EQ(object->localOffset.x, 1);
}

}  // namespace

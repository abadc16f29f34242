// The entrance sequence: items hidden, then growing in one after another, the fade in steps, the
// closing group, replays, real-time entrances while paused and empty slots.
#include "anim/ui_animations_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {
using anim::UIAnimationsManager;
using engine::SceneObject;
using engine::Time;
using engine::Vec3;
using engine::World;

// Builds a small panel, lets the manager play its entrance and checks visibility, scale, colour
// and angles against the clock. Make creates the hidden panel, applies a test's settings and shows
// it, which starts the entrance; the tests then step frames and look at the items. The derived
// fixtures run the same set-up over tables of turn types and of clocks. Expected times count from
// the test's first frame, so StartTimes has to be called before other frames run.
class Entrance : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Tweens are dropped first, while the objects they animate have not yet been through the
        // base teardown.
        engine::Tweens::Clear();
        EngineTest::TearDown();
    }
    // A panel with `count` items (each with an image) and one closing item, configured before it shows.
    template <class Configure>
    UIAnimationsManager* Make(int count, Configure configure) {
        panel = World::Get().CreateObject("Panel");
        // Hidden before the component is added, so the entrance can't begin until configure has
        // run and the panel is shown.
        panel->SetShown(false);
        auto* m = panel->AddComponent<UIAnimationsManager>();
        for (int i = 0; i < count; ++i) {
            SceneObject* item = World::Get().CreateObject("Item" + std::to_string(i), panel);
            item->AddComponent<ui::Image>();
            // Make only appends, so a test that calls it twice must clear this list first, or
            // index 0 stays the old item.
            items.push_back(item);
            m->scaleAbleItems.push_back(item);
        }
        closing = World::Get().CreateObject("Closing", panel);
        m->nonScaleAbleItems.push_back(closing);
        configure(*m);
        panel->SetShown(true);
        return m;
    }
    // Runs until `seconds` of real time and notes when each item first became active.
    std::vector<double> StartTimes(float seconds) {
        // -1 marks an item that never became active in the window.
        std::vector<double> at(items.size(), -1);
        for (int f = 0, n = static_cast<int>(seconds * 60 + 0.5f); f < n; ++f) {
            // Sampling comes before the step, so an item already active at the call gets the
            // current time rather than one frame later. The times are absolute real seconds, not
            // relative to the call.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (at[i] < 0 && items[i]->isShown()) at[i] = Time::realSeconds();
            Step(1);
        }
        return at;
    }
    static float Alpha(SceneObject* item) { return item->FindComponent<ui::Image>()->color.a; }
    SceneObject* panel = nullptr;
    SceneObject* closing = nullptr;
    std::vector<SceneObject*> items;
};

TEST_F(Entrance, ThreeItemsStartAThirdOfASecondApartAndTheCycleIs3Point9) {
    UIAnimationsManager* m = Make(3, [](UIAnimationsManager&) {});
    // 3.9 is 3 items × (1 s of growth + 0.3 s of pause).
    EXPECT_FLOAT_EQ(m->loopDelay, 3.9f);
    EXPECT_TRUE(items[0]->isShown()) << "the first item starts at once";
    EXPECT_FALSE(items[1]->isShown());
    EXPECT_FALSE(closing->isShown());
    EXPECT_EQ(items[1]->localScale, Vec3{});
    const auto at = StartTimes(1);
    const double expected[] = {0, 0.3, 0.6};
    // The tolerance is one and a half frames at 60 frames a second.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 1.5 / 60) << "item " << i;
    // Each grows over one second from its start, on a linear ease.
    EXPECT_EQ(items[0]->localScale, Vec3::One());
    // One second has run: the second item started at 0.3 and has grown for 0.7 s, the third
    // started at 0.6 and has grown for 0.4 s.
    EXPECT_NEAR(items[1]->localScale.x, 0.7f, 0.05f);
    EXPECT_NEAR(items[2]->localScale.x, 0.4f, 0.05f);
    EXPECT_TRUE(closing->isShown()) << "the closing group shows after the last item's pause";
    // This brings the total to 1.7 s, just past the third item's end at 0.6 + 1 = 1.6 s.
    Run(0.7f);
    EXPECT_EQ(items[2]->localScale, Vec3::One());
}

TEST_F(Entrance, FadeRisesInSixtyStepsPerAppearTimeAndTakesItsSquare) {
    for (float appearTime : {1.0f, 2.0f}) {
        // Make appends, so without this the second pass would look at the first pass's item.
        items.clear();
        Make(1, [&](UIAnimationsManager& m) {
            m.alphaChange = true;
            m.appearTime = appearTime;
        });
        SceneObject* item = items[0];
        EXPECT_EQ(item->FindComponent<ui::Image>()->color, (engine::Color{0, 0, 0, 0}));
        int changes = 0;
        float last = Alpha(item);
        // The step count and the step length both grow with appearTime. At 2 there are 120 steps
        // of 2/60 s each, which makes 4 s; at 1 there are 60 steps in 1 s.
        const float duration = appearTime * appearTime;
        // Five spare frames let the last step land and would reveal any change beyond the expected
        // count.
        for (int f = 0; f < static_cast<int>(duration * 60) + 5; ++f) {
            Step(1);
            if (Alpha(item) != last) {
                ++changes;
                last = Alpha(item);
            }
            // Half of the duration × 60 frames have passed here, so half the steps are done.
            if (f == static_cast<int>(duration * 30)) {
                EXPECT_NEAR(Alpha(item), 0.5f, 0.03f) << appearTime;
            }
        }
        EXPECT_EQ(changes, static_cast<int>(appearTime * 60));
        EXPECT_NEAR(Alpha(item), 1, 1e-4f);
        EXPECT_EQ(item->FindComponent<ui::Image>()->color.r, 1) << "the fade forces white";
        // The old panel goes before the next pass builds its own, so only one entrance plays at a
        // time.
        World::Get().Destroy(panel);
        Step(1);
    }
}

TEST_F(Entrance, FromToStartsHiddenAndTransparentThenOpaqueFromHalfSize) {
    Make(2, [](UIAnimationsManager& m) {
        m.fromTo = true;
        m.scaleFrom = {0.5f, 0.5f, 0.5f};
        m.scaleTo = {1, 1, 1};
    });
    EXPECT_EQ(items[1]->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Alpha(items[1]), 0);
    EXPECT_FALSE(items[1]->isShown());
    // The second item starts at 0.3 s, so it has grown for about 0.05 s: 0.5 + 0.05 × 0.5 = 0.525,
    // inside the bounds below. Its colour is already fully opaque, as this mode doesn't fade.
    Run(0.35f);
    EXPECT_TRUE(items[1]->isShown());
    EXPECT_EQ(items[1]->FindComponent<ui::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_GT(items[1]->localScale.x, 0.5f);
    EXPECT_LT(items[1]->localScale.x, 0.6f);
}

TEST_F(Entrance, RealTimeEntranceRunsWhilePausedButTurnsDoNot) {
    // Paused before the panel shows, so the whole entrance runs with game time standing still.
    Time::SetTimeScale(0);
    Make(2, [](UIAnimationsManager& m) {
        m.ignoreTime = true;
        m.animationType = anim::AnimationType::forthAnimType;
        m.noOfRotations = 90;
    });
    const auto at = StartTimes(1.5f);
    EXPECT_NEAR(at[1], 0.3, 1.5 / 60);
    EXPECT_EQ(items[0]->localScale, Vec3::One());
    EXPECT_EQ(items[0]->localEuler.z, 0) << "the turn runs in game time";
    Time::SetTimeScale(1);
    // Game time moves again and the waiting turn now completes, although the growth ended long
    // before.
    Run(1.1f);
    EXPECT_NEAR(items[0]->localEuler.z, 90, 1e-3f);
    EXPECT_EQ(items[0]->localEuler.x, 0);
}

// One row of the turn table: type picks the axis, scale is the setting given to the manager, and
// ease is what the growing tween must then carry.
struct TurnCase {
    const char* name;
    anim::AnimationType type;
    anim::ScaleType scale;
    engine::Ease ease;
    Vec3 angles;  // where an item that stood at (10, 20, 30) ends
};

class EntranceTurns : public Entrance, public testing::WithParamInterface<TurnCase> {};

TEST_P(EntranceTurns, TurnsAboutItsAxisAndGrowsOnTheNamedEase) {
    Make(1, [this](UIAnimationsManager& m) {
        m.animationType = GetParam().type;
        m.scaleType = GetParam().scale;
        // This is the angle the axis ends at, not an amount added: an item standing at 10 ends at
        // 90, not 100.
        m.noOfRotations = 90;
        // Make fills items before it calls configure, so the item exists here and can be turned
        // before the entrance starts.
        items[0]->localEuler = {10, 20, 30};
    });
    engine::Tween* grow = nullptr;
    bool turning = false;
    // The first item starts as soon as the panel shows, so its tweens can be inspected before any
    // frame runs. The ease is read before Run, while the growth is still under way.
    for (auto& t : engine::Tweens::On(*items[0])) {
        if (t->kind() == engine::TweenKind::scale) grow = t.get();
        if (t->kind() == engine::TweenKind::rotate) turning = true;
    }
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(grow->ease(), GetParam().ease);
    EXPECT_EQ(turning, GetParam().type != anim::AnimationType::firstAnimType);
    Run(1.1f);
    EXPECT_EQ(items[0]->localScale, Vec3::One());
    EXPECT_NEAR(items[0]->localEuler.x, GetParam().angles.x, 1e-3f);
    EXPECT_NEAR(items[0]->localEuler.y, GetParam().angles.y, 1e-3f);
    EXPECT_NEAR(items[0]->localEuler.z, GetParam().angles.z, 1e-3f);
    EXPECT_TRUE(engine::LogLines().empty()) << "the ease name is one the facility knows";
}

// Each turning row changes one angle and keeps the other two; the scale-only rows keep all three
// and serve to cover the remaining eases.
INSTANTIATE_TEST_SUITE_P(
    Types, EntranceTurns,
    testing::Values(
        TurnCase{"ScaleOnly", anim::AnimationType::firstAnimType, anim::ScaleType::linear, engine::Ease::linear, {10, 20, 30}},
        TurnCase{"AboutX", anim::AnimationType::secondAnimType, anim::ScaleType::easeOutBack, engine::Ease::easeOutBack,
                 {90, 20, 30}},
        TurnCase{"AboutY", anim::AnimationType::thirdAnimType, anim::ScaleType::easeInBounce, engine::Ease::easeInBounce,
                 {10, 90, 30}},
        TurnCase{"AboutZ", anim::AnimationType::forthAnimType, anim::ScaleType::easeInElastic, engine::Ease::easeInElastic,
                 {10, 20, 90}},
        TurnCase{"OutBounce", anim::AnimationType::firstAnimType, anim::ScaleType::easeOutBounce, engine::Ease::easeOutBounce,
                 {10, 20, 30}},
        TurnCase{"OutElastic", anim::AnimationType::firstAnimType, anim::ScaleType::easeOutElastic,
                 engine::Ease::easeOutElastic, {10, 20, 30}},
        TurnCase{"InBack", anim::AnimationType::firstAnimType, anim::ScaleType::easeInBack, engine::Ease::easeInBack,
                 {10, 20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// A firstStart of -1 equals the mark StartTimes leaves for an item it never saw, so the same
// comparison covers a start that must not happen.
struct InitialDelayCase {
    const char* name;
    bool ignoreTime;
    float timeScale;
    double firstStart;  // real seconds; -1: not within two seconds
};

class EntranceInitialDelay : public Entrance, public testing::WithParamInterface<InitialDelayCase> {};

TEST_P(EntranceInitialDelay, WaitsOnTheEntrancesClock) {
    Time::SetTimeScale(GetParam().timeScale);
    Make(1, [](UIAnimationsManager& m) {
        m.isInitialDelay = true;
        m.initialDelay = 0.5f;
        m.ignoreTime = GetParam().ignoreTime;
    });
    EXPECT_FALSE(items[0]->isShown());
    const auto at = StartTimes(2);
    EXPECT_NEAR(at[0], GetParam().firstStart, 1.5 / 60);
}

// A 0.5 s delay at half speed takes 0.5 / 0.5 = 1 real second; at scale 0 game time never gets
// there, while the real-time clock still does after 0.5 s.
INSTANTIATE_TEST_SUITE_P(Clocks, EntranceInitialDelay,
                         testing::Values(InitialDelayCase{"GameTime", false, 1, 0.5},
                                         InitialDelayCase{"GameTimeHalfSpeed", false, 0.5f, 1.0},
                                         InitialDelayCase{"GameTimePaused", false, 0, -1},
                                         InitialDelayCase{"RealTimePaused", true, 0, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Entrance, GameTimeEntranceHoldsWhilePaused) {
    Time::SetTimeScale(0);
    Make(2, [](UIAnimationsManager&) {});
    Run(1);
    EXPECT_FALSE(items[1]->isShown());
    // The first item's growth is held too: after a real second it is still at zero size.
    EXPECT_EQ(items[0]->localScale, Vec3{});
}

TEST_F(Entrance, WithoutScalableItemsTheClosingGroupStaysHidden) {
    Make(0, [](UIAnimationsManager&) {});
    Run(2);
    EXPECT_FALSE(closing->isShown());
}

TEST_F(Entrance, AnEmptySlotCostsNoPause) {
    UIAnimationsManager* m = Make(2, [](UIAnimationsManager&) {});
    // The slots are now item 0, empty, item 1. A pause spent on the empty one would move item 1
    // from 0.3 to 0.6 s.
    m->scaleAbleItems.insert(m->scaleAbleItems.begin() + 1, nullptr);
    // Hiding and showing restarts the entrance with the changed list; no frame has run, so times
    // still count from zero.
    panel->SetShown(false);
    panel->SetShown(true);
    const auto at = StartTimes(1);
    EXPECT_NEAR(at[1], 0.3, 1.5 / 60);
}

TEST_F(Entrance, ReplaysEveryCycleAndOnRefresh) {
    UIAnimationsManager* m = Make(1, [](UIAnimationsManager& m) {
        m.inLoop = true;
        m.initialDelay = 0.2f;  // counts towards the cycle without an initial wait
    });
    // 1 item × (1 + 0.3) s plus the 0.2 s initial delay gives 1.5 s.
    EXPECT_FLOAT_EQ(m->loopDelay, 1.5f);
    Run(1.4f);
    EXPECT_EQ(items[0]->localScale, Vec3::One());
    // At 1.55 s the second cycle is about 0.05 s old, so the item is small again.
    Run(0.15f);
    EXPECT_LT(items[0]->localScale.x, 0.2f) << "the cycle restarted the entrance";
    // At 2.75 s the second growth has finished and the next cycle is due only at 3 s, so a small
    // item below can come only from the refresh.
    Run(1.2f);
    m->reFresh = true;
    Step(1);
    // The manager clears the flag itself, so one request gives one replay.
    EXPECT_FALSE(m->reFresh);
    EXPECT_LT(items[0]->localScale.x, 0.1f);
}

}  // namespace

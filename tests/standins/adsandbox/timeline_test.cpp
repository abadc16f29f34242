// Ordering, cancelling and frame-step timing of the ad SDKs' timed callbacks.
#include "standins/adsandbox/timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TimelineTest : ::testing::Test {
    void SetUp() override { timeline.SetClock([this] { return now; }); }
    double now = 0;
    adsandbox::Timeline timeline;
    std::vector<std::string> ran;
};

TEST_F(TimelineTest, RunsDueActionsByTimeThenBySchedulingOrder) {
    timeline.After(1.0, [&] { ran.push_back("late"); });
    timeline.After(0.5, [&] { ran.push_back("first"); });
    timeline.After(0.5, [&] { ran.push_back("second"); });
    now = 0.49;
    timeline.Pump();
    EXPECT_TRUE(ran.empty());
    now = 2;
    timeline.Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(timeline.Pending(), 0u);
}

TEST_F(TimelineTest, ActionsScheduledWhileRunningRunInTheSamePumpWhenDue) {
    timeline.After(0, [&] {
        ran.push_back("outer");
        timeline.After(0, [&] { ran.push_back("inner"); });
        timeline.After(1, [&] { ran.push_back("next second"); });
    });
    timeline.Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimelineTest, CancelledActionNeverRuns) {
    auto id = timeline.After(0.1, [&] { ran.push_back("cancelled"); });
    timeline.After(0.1, [&] { ran.push_back("kept"); });
    timeline.Cancel(id);
    timeline.Cancel(12345);  // unknown ids are ignored
    now = 1;
    timeline.Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST_F(TimelineTest, DelayReachedBySummingFrameStepsIsDueOnTheLastStep) {
    timeline.After(0.5, [&] { ran.push_back("due"); });
    int frames = 0;
    while (ran.empty() && frames < 100) {
        now += 1.0 / 60;
        ++frames;
        timeline.Pump();
    }
    EXPECT_EQ(frames, 30);
}

}  // namespace

namespace {

// An action that, when destroyed, cancels another timer: what a pending ad load holding its ad does.
struct CancelsOnDestroy {
    adsandbox::Timeline* timeline;
    adsandbox::Timeline::Id other;
    std::shared_ptr<int> owner = std::make_shared<int>();
    ~CancelsOnDestroy() {
        if (owner.use_count() == 1) timeline->Cancel(other);
    }
    void operator()() const {}
};

TEST_F(TimelineTest, DroppingAnActionThatCancelsTimersIsSafe) {
    auto other = timeline.After(5, [] {});
    timeline.After(1, CancelsOnDestroy{&timeline, other});
    timeline.After(2, [] {});
    timeline.Clear();
    EXPECT_EQ(timeline.Pending(), 0u);

    other = timeline.After(5, [] {});
    auto id = timeline.After(1, CancelsOnDestroy{&timeline, other});
    timeline.Cancel(id);
    EXPECT_EQ(timeline.Pending(), 0u);
}

// A timeline that goes with the program's static state while loads are pending (quitting during the splash).
TEST(TimelineEnd, ATimelineDestroyedWithPendingCancellingActionsIsSafe) {
    auto timeline = std::make_unique<adsandbox::Timeline>();
    const auto witness = std::make_shared<int>();
    for (int i = 0; i < 3; ++i) {
        auto other = timeline->After(5 + i, [witness] {});
        timeline->After(1 + i, CancelsOnDestroy{timeline.get(), other});
    }
    timeline.reset();  // freed the same nodes twice before: the map's destructor met the cancellations
    EXPECT_EQ(witness.use_count(), 1) << "every pending action is destroyed, once";
}

}  // namespace

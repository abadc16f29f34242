// The rewarded-video contract and the delayed calls around full-screen ads: when rewards reach the screens,
// when the game may show app-open ads again, when the rewarded ad reloads, how Zephra completions count,
// who is called, and how a show that fails or never comes up gives the game back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.h"
#include "engine/log.h"
#include "engine/time.h"
#include "support/temp_data_folder.h"

namespace {

using adsandbox::Stage;

// Each case: what brings the network's report (it arrives at the next frame), and what shows that the
// delayed operation ran.
struct ScheduleCase {
    std::string name;
    std::function<void(AdsTest&, ads::MyAdsManager&)> prepare;  // up to just before the report
    // May be null, when the preparation has already caused the report and no action by the viewer
    // is needed.
    bool (*report)();                                       // the viewer's action that makes the network report
    std::function<bool(ads::MyAdsManager&, int&)> ran;           // the operation's effect (rewards counts rewards)
    // Seconds from the frame in which the report arrives to the frame in which the effect is
    // visible.
    double delay;
};

class ScheduleTest : public AdsTest, public ::testing::WithParamInterface<ScheduleCase> {};

// Runs the preparation, triggers the report, lets it arrive in one frame and then measures how
// long the effect takes. The effect must still be absent right after the report, so an operation
// run without its delay fails as well.
TEST_P(ScheduleTest, OperationRunsItsDelayAfterTheNetworkReports) {
    const ScheduleCase& c = GetParam();
    Zephra().rewardedSeconds = Korvo().rewardedSeconds = 3;
    ads::MyAdsManager* manager = ReadyManager();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    c.prepare(*this, *manager);
    if (c.report) {
        ASSERT_TRUE(c.report());
    }
    Frames(1);  // the network's report arrives; the delay starts here
    ASSERT_FALSE(c.ran(*manager, rewards)) << "ran without delay";
    // The measured time has to equal the delay to double precision, so running a frame early or
    // late fails the test.
    EXPECT_DOUBLE_EQ(SecondsUntil([&] { return c.ran(*manager, rewards); }), c.delay);
}

// Leaves the video on screen, so that the next action by the viewer is the one being timed.
void ShowKorvoRewarded(AdsTest&, ads::MyAdsManager& m) {
    m.ShowRewardedVideos();
    AdsTest::Frames(2);
}
// Both actions happen before the next frame, so the reward and the close are reported together. If
// the first one is refused, the second is not tried and the case fails.
bool CompleteAndClose() { return Stage::Complete() && Stage::Close(); }
void ShowZephraRewarded(AdsTest&, ads::MyAdsManager& m) {
    m.adPriority = ads::AdPriority::Zephra;
    m.ShowRewardedVideos();
    AdsTest::Frames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, ScheduleTest,
    ::testing::Values(
        // Watched to the end and closed at once: behind an ad the game's delayed calls wait (see below).
        ScheduleCase{"KorvoRewardToGiveReward", ShowKorvoRewarded, &CompleteAndClose,
                     [](ads::MyAdsManager&, int& r) { return r == 1; }, 0.5},
        ScheduleCase{"KorvoRewardToSetAppOpenBool", ShowKorvoRewarded, &CompleteAndClose,
                     [](ads::MyAdsManager& m, int&) { return !m.IsShowingOtherAds(); }, 2},
        ScheduleCase{"KorvoRewardedCloseToReload",
                     [](AdsTest& t, ads::MyAdsManager& m) {
                         ShowKorvoRewarded(t, m);
                         // The reward is reported in a frame of its own here, ahead of the close.
                         // The delay measured afterwards is then counted from the close alone. The
                         // old ad stays marked available until the reload begins, so the flag
                         // dropping marks that moment.
                         Stage::Complete();
                         AdsTest::Frames(1);
                     },
                     &Stage::Close, [](ads::MyAdsManager& m, int&) { return !m.IsKorvoRewardedAvailable(); }, 1},
        ScheduleCase{"KorvoInterstitialCloseToSetAppOpenBool",
                     [](AdsTest&, ads::MyAdsManager& m) {
                         m.ShowInterstitialAds();
                         AdsTest::Frames(2);
                     },
                     &Stage::Close, [](ads::MyAdsManager& m, int&) { return !m.IsShowingOtherAds(); }, 2},
        ScheduleCase{"ZephraCompletedToGiveReward",
                     [](AdsTest& t, ads::MyAdsManager& m) {
                         // Zephra's completion counts from the end of the show. Watching to the
                         // end is part of the preparation, and the close is what starts the half
                         // second.
                         ShowZephraRewarded(t, m);
                         Stage::Complete();
                         AdsTest::Frames(1);
                     },
                     &Stage::Close, [](ads::MyAdsManager&, int& r) { return r == 1; }, 0.5},
        ScheduleCase{"ZephraSkippedToSetAppOpenBool", ShowZephraRewarded, &Stage::Skip,
                     [](ads::MyAdsManager& m, int&) { return !m.IsShowingOtherAds(); }, 2},
        ScheduleCase{"ZephraLoadFailureToSetAppOpenBool",
                     [](AdsTest&, ads::MyAdsManager& m) {
                         // Makes sure the flag is set to begin with. If it were already clear, the
                         // check for the effect would pass without the delayed call having run.
                         ASSERT_TRUE(m.IsShowingOtherAds());  // as it starts
                         AdsTest::Zephra().For(adsandbox::Format::Interstitial).fill = false;
                         // With no load delay the failure arrives in the very next frame, which is
                         // the frame the test counts from. A longer delay would be added to the
                         // measured time.
                         AdsTest::Zephra().For(adsandbox::Format::Interstitial).loadDelay = 0;
                         m.LoadZephraInterstitial();  // fails, answering at the next frame
                     },
                     nullptr, [](ads::MyAdsManager& m, int&) { return !m.IsShowingOtherAds(); }, 2}),
    [](const auto& info) { return info.param.name; });

// Combines a placement with a way of ending it. The last field says whether that combination earns
// the reward.
struct CompletionCase {
    std::string name;
    bool rewardedPlacement;
    bool (*end)();  // how the viewer ends the show
    bool rewarded;
};

class ZephraRewardTest : public AdsTest, public ::testing::WithParamInterface<CompletionCase> {};

// The reward depends on two things together: the placement is the rewarded one, and the show was
// completed. Sound comes back on the frame after any of these endings, with or without a reward.
TEST_P(ZephraRewardTest, OnlyACompletedRewardedPlacementRewardsAndEveryEndingRestoresSound) {
    const CompletionCase& c = GetParam();
    Zephra().rewardedSeconds = 3;
    ads::MyAdsManager* manager = ReadyManager({{"adPriority", "Zephra"}});
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    if (c.rewardedPlacement)
        manager->ShowRewardedVideos();
    else
        manager->ShowInterstitialAds();
    Frames(1);
    ASSERT_EQ(OnScreen(), c.rewardedPlacement ? "Zephra rewarded" : "Zephra interstitial");
    EXPECT_TRUE(manager->IsZephraAdShowing());
    EXPECT_TRUE(Muted());
    ASSERT_TRUE(c.end());
    Frames(1);
    EXPECT_FALSE(manager->IsZephraAdShowing());
    EXPECT_FALSE(Muted());
    // Longer than the half second a reward takes to be given, so a count of 0 afterwards means
    // none was coming.
    Seconds(1);
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
}

bool WatchAndClose() { return Stage::Complete() && Stage::Close(); }

// The interstitial row matters most for the placement check: it ends normally, yet must not pay.
// The early close of a rewarded video is neither completed nor skipped, and it pays nothing
// either.
INSTANTIATE_TEST_SUITE_P(States, ZephraRewardTest,
                         ::testing::Values(CompletionCase{"RewardedCompleted", true, &WatchAndClose, true},
                                           CompletionCase{"RewardedSkipped", true, &Stage::Skip, false},
                                           CompletionCase{"RewardedClosedEarlyUnknown", true, &Stage::Close, false},
                                           CompletionCase{"InterstitialCompleted", false, &Stage::Close, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdsTest, ZephraCompletionWithoutAShowInProgressIsIgnored) {
    ads::MyAdsManager* manager = ReadyManager();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    // Paused by hand, so that a handler which wrongly restored the sound would be noticed.
    engine::SoundOutput::SetPause(true);
    // Calls the handler directly with a completion that would normally pay. What makes it count
    // for nothing is that no show is in progress.
    manager->OnZephraAdsShowComplete(manager->ZephraRewardedId, zephra::ShowCompletionState::COMPLETED);
    // Covers both delayed calls a real completion would start: the reward after 0.5 s and the
    // app-open release after 2 s.
    Seconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(engine::SoundOutput::pause()) << "audio untouched";
    EXPECT_TRUE(manager->IsShowingOtherAds()) << "no SetAppOpenBool either";
}

TEST_F(AdsTest, RewardReachesEverySubscriberOnceInOrderOnTheMainThread) {
    ads::MyAdsManager* manager = ReadyManager();
    std::vector<std::string> calls;
    const auto mainThread = std::this_thread::get_id();
    int first = 0, second = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(&first, [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        calls.push_back("first");
    });
    manager->onRewardedVideoAdCompletedEvent.Subscribe(&second, [&] { calls.push_back("second"); });
    manager->ShowRewardedVideos();
    Frames(1);
    Stage::Complete();
    // The reward falls due during this second but the ad is still up, so the subscribers are
    // called only after the close. Calls from the network's side have to be brought to the main
    // thread first.
    Seconds(1);
    Stage::Close();
    Seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Muted());
}

TEST_F(AdsTest, SubscriberGoneBeforeTheHalfSecondMissesTheReward) {
    ads::MyAdsManager* manager = ReadyManager();
    int late = 0, asker = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(&asker, [&] { ++asker; });
    manager->ShowRewardedVideos();
    Frames(1);
    Stage::Complete();
    Stage::Close();
    Frames(2);  // the reward is reported; GiveReward is due in 0.5 s
    manager->onRewardedVideoAdCompletedEvent.Unsubscribe(&asker);  // the screen that asked is disabled
    manager->onRewardedVideoAdCompletedEvent.Subscribe(&late, [&] { ++late; });  // the next screen subscribes
    Seconds(1);
    EXPECT_EQ(asker, 0);
    EXPECT_EQ(late, 1) << "the reward reaches whoever is subscribed when it is given";
}

TEST_F(AdsTest, TheRewardReachesAScreenThatHoldsTheGameStill) {
    ads::MyAdsManager* manager = ReadyManager();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    // Time scale 0 stops the game's own time. If the reward's delay ran on that time, it would not
    // end while a result panel is up, so it has to follow real time.
    engine::Time::SetTimeScale(0);  // a result panel stands
    manager->ShowRewardedVideos();
    Frames(1);
    Stage::Complete();
    Stage::Close();
    Seconds(1);
    EXPECT_EQ(rewards, 1) << "half a second of real time after the network's report";
    // The scale is shared by the whole engine, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

// The game is paused behind a full-screen ad, so the reward a video earned is paid on the first frame
// after its close: never behind the ad, and at once if the half second passed while it was up.
TEST_F(AdsTest, TheRewardIsPaidOnTheFirstFrameAfterTheVideoCloses) {
    ads::MyAdsManager* manager = ReadyManager();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    manager->ShowRewardedVideos();
    Frames(1);
    Stage::Complete();
    // Six times the reward's delay, so the reward is overdue by now and held back only by the open
    // ad.
    Seconds(3);
    EXPECT_EQ(rewards, 0) << "nothing of the game runs behind the ad";
    Stage::Close();
    // One frame is enough, because the wait is already over. If the half second were counted
    // afresh from the close, the reward would still be missing here.
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, PendingActionTakesTheRewardInsteadOfTheEventOnce) {
    ads::MyAdsManager* manager = ReadyManager();
    int events = 0, actions = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++events; });
    // The action passed with the request takes the place of the event for this one reward. It is
    // cleared when used, so the plain request further down goes to the event again.
    manager->ShowRewardedVideos([&] { ++actions; });
    Frames(1);
    Stage::Complete();
    Stage::Close();
    Seconds(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(manager->HasRewardedAction());
    // Gives the rewarded ad time to load again. Its reload starts a second after the close, so the
    // next request would otherwise have no video.
    Seconds(2);
    manager->ShowRewardedVideos();
    Frames(1);
    Stage::Complete();
    Stage::Close();
    Seconds(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(events, 1);
}

// Closing early still restores the sound and reloads the ad, as both hang on the close. The call
// that allows app-open ads again hangs on the reward, so that flag stays set.
TEST_F(AdsTest, KorvoRewardedClosedBeforeTheRewardRaisesNothingAndKeepsTheOtherAdsFlag) {
    ads::MyAdsManager* manager = ReadyManager();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [&] { ++rewards; });
    manager->ShowRewardedVideos();
    Frames(1);
    EXPECT_TRUE(Muted());
    Stage::Close();
    // Past both the one-second reload and the two-second release, so what is still unchanged
    // afterwards was left alone on purpose.
    Seconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(manager->IsShowingOtherAds());
    EXPECT_TRUE(manager->IsKorvoRewardedAvailable()) << "reloaded 1 s after the close";
}

TEST_F(AdsTest, ShownKorvoInterstitialIsReplacedByAFreshOneAtItsClose) {
    ads::MyAdsManager* manager = ReadyManager();
    manager->ShowInterstitialAds();
    // The flag drops in the request itself, before a frame has run. A second request in the same
    // frame could not count on this ad.
    EXPECT_FALSE(manager->IsKorvoInterstitialAvailable());
    Frames(1);
    Stage::Close();
    Frames(1);
    EXPECT_FALSE(Muted());
    // The interstitial starts loading as soon as it closes, unlike the rewarded video, which waits
    // a second first. Half a second is therefore enough here.
    Seconds(0.5);
    EXPECT_TRUE(manager->IsKorvoInterstitialAvailable());
}

// Describes one failed show. The two ways of failing differ in what ends them: a report from the
// network, or the manager's own timeout.
struct FailureCase {
    std::string name;
    ads::AdPriority priority;
    adsandbox::Format format;
    bool neverStarts;  // false: the network reports a failure
};

class FailedShowTest : public AdsTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever the network and format, a failed show has to undo what the request did: restore the
// sound, clear the showing flags, and load the format again for the next request.
TEST_P(FailedShowTest, GameGetsItsSoundBackAndTheFormatLoadsAgain) {
    const FailureCase& c = GetParam();
    ads::MyAdsManager* manager = ReadyManager();
    manager->adPriority = c.priority;
    // A reference to the live settings, so the changes made through it below reach the network the
    // manager is using.
    adsandbox::NetworkBehaviour& network = c.priority == ads::AdPriority::Korvo ? Korvo() : Zephra();
    network.For(c.format).show = c.neverStarts ? adsandbox::ShowOutcome::NeverStarts : adsandbox::ShowOutcome::Fails;
    const bool rewarded = c.format == adsandbox::Format::Rewarded;
    if (rewarded)
        manager->ShowRewardedVideos();
    else
        manager->ShowInterstitialAds();
    // The sound goes off with the request, before any ad is up. That is why a show that fails
    // early, or never begins, has something to give back.
    EXPECT_TRUE(Muted());
    Frames(2);
    EXPECT_EQ(OnScreen(), "nothing");
    // No report will come in this case, so the manager has to notice by itself that nothing came
    // up. Until the timeout is over it must keep the game quiet.
    if (c.neverStarts) {
        EXPECT_TRUE(Muted()) << "still waiting for the show";
        Seconds(manager->showStartTimeout);
    }
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(manager->IsShowingOtherAds());
    EXPECT_FALSE(manager->IsZephraAdShowing());
    // Applies to the show requested further down. The failure has already been dealt with by this
    // point.
    network.For(c.format).show = adsandbox::ShowOutcome::Presents;
    Seconds(1);
    const bool available = c.priority == ads::AdPriority::Korvo
                               ? (rewarded ? manager->IsKorvoRewardedAvailable() : manager->IsKorvoInterstitialAvailable())
                               : (rewarded ? manager->IsZephraRewardedAvailable() : manager->IsZephraInterstitialAvailable());
    EXPECT_TRUE(available);
    if (rewarded)
        manager->ShowRewardedVideos();
    else
        manager->ShowInterstitialAds();
    Frames(1);
    EXPECT_NE(OnScreen(), "nothing") << "the next request shows an ad again";
    bool logged = false;
    // Comparing rfind from position 0 with 0 tests whether the line begins with this text. The
    // reason that follows differs by network and kind of failure.
    for (const auto& line : engine::LogLines()) logged = logged || line.rfind("Ad show failed (", 0) == 0;
    EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, FailedShowTest,
    ::testing::Values(FailureCase{"KorvoInterstitialFails", ads::AdPriority::Korvo, adsandbox::Format::Interstitial, false},
                      FailureCase{"KorvoRewardedFails", ads::AdPriority::Korvo, adsandbox::Format::Rewarded, false},
                      FailureCase{"ZephraInterstitialFails", ads::AdPriority::Zephra, adsandbox::Format::Interstitial, false},
                      FailureCase{"ZephraRewardedFails", ads::AdPriority::Zephra, adsandbox::Format::Rewarded, false},
                      FailureCase{"KorvoRewardedNeverStarts", ads::AdPriority::Korvo, adsandbox::Format::Rewarded, true},
                      FailureCase{"ZephraRewardedNeverStarts", ads::AdPriority::Zephra, adsandbox::Format::Rewarded, true},
                      FailureCase{"KorvoInterstitialNeverStarts", ads::AdPriority::Korvo, adsandbox::Format::Interstitial, true},
                      FailureCase{"ZephraInterstitialNeverStarts", ads::AdPriority::Zephra, adsandbox::Format::Interstitial, true}),
    [](const auto& info) { return info.param.name; });

// A second full-screen request while a video is on screen (a double tap, a timer elsewhere) is refused with
// a log line: the video on screen keeps the game muted, and its reward reaches the screen that asked for it.
struct SecondRequest {
    // Used as the test's name, so it has to be unique among the cases and made of letters and
    // digits.
    const char* name;
    ads::AdPriority priority;
    bool secondIsRewarded;
};

class SecondShowRequest : public AdsTest, public ::testing::WithParamInterface<SecondRequest> {};

// The refused request must leave no trace: not on the screen, not in the sound, and not in the
// pending reward action, which still belongs to the first caller.
TEST_P(SecondShowRequest, LeavesTheVideoOnScreenItsPauseAndItsRewardAlone) {
    const SecondRequest& c = GetParam();
    ads::MyAdsManager* manager = ReadyManager();
    manager->adPriority = c.priority;
    int firstRewards = 0, secondRewards = 0;
    manager->ShowRewardedVideos([&] { ++firstRewards; });
    Frames(1);
    // Remembers which video came up, so the same check works for either network.
    const std::string first = OnScreen();
    ASSERT_NE(first, "nothing");
    Seconds(1);
    // The rewarded variant brings an action of its own. If it replaced the first one, the wrong
    // screen would be paid when the video on screen ends.
    if (c.secondIsRewarded)
        manager->ShowRewardedVideos([&] { ++secondRewards; });
    else
        manager->ShowInterstitialAds();
    Frames(2);
    EXPECT_EQ(OnScreen(), first) << "the video stays";
    EXPECT_TRUE(Muted()) << "the game stays quiet under the video";
    EXPECT_TRUE(LogHasLineStartingWith("Ad show refused: a full-screen ad is on screen"));
    ASSERT_TRUE(WatchAndClose());
    Seconds(1);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
    EXPECT_FALSE(Muted());
    // Once it is gone, the next request shows an ad again.
    Seconds(2);
    // Shows that the refusal was tied to the ad on screen and did not leave the manager blocked
    // for later requests.
    manager->ShowInterstitialAds();
    Frames(1);
    EXPECT_NE(OnScreen(), "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SecondShowRequest,
    ::testing::Values(SecondRequest{"KorvoVideoThenInterstitial", ads::AdPriority::Korvo, false},
                      SecondRequest{"KorvoVideoThenVideo", ads::AdPriority::Korvo, true},
                      SecondRequest{"ZephraVideoThenInterstitial", ads::AdPriority::Zephra, false},
                      SecondRequest{"ZephraVideoThenVideo", ads::AdPriority::Zephra, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, PlaybackBreakingDownMidShowAlsoGivesTheGameBack) {
    ads::MyAdsManager* manager = ReadyManager({{"adPriority", "Zephra"}});
    manager->ShowRewardedVideos();
    Frames(1);
    // The video is already running when it breaks, so this is not the failure to start covered
    // above. Sound and the showing flag have to be restored by this route as well.
    ASSERT_TRUE(Stage::Fail());
    Frames(1);
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(manager->IsZephraAdShowing());
}

TEST_F(AdsTest, ZephraPlacementIsLoadedAgainAfterEachShow) {
    ads::MyAdsManager* manager = ReadyManager({{"adPriority", "Zephra"}});
    // More than one round is needed to show that each close starts a new load. A manager that
    // reloaded only once would fail in the third round.
    for (int show = 0; show < 3; ++show) {
        manager->ShowInterstitialAds();
        Frames(1);
        ASSERT_EQ(OnScreen(), "Zephra interstitial") << "show " << show;
        Stage::Close();
        Frames(1);
        // The flag is down right after the close although the reload has begun. It rises again
        // only when the load answers.
        EXPECT_FALSE(manager->IsZephraInterstitialAvailable()) << "reloading";
        Seconds(1);
        EXPECT_TRUE(manager->IsZephraInterstitialAvailable());
    }
}

TEST(RewardedCompletedEventTest, SubscribingFromManyThreadsAtOnceLosesNobody) {
    ads::RewardedCompletedEvent event;
    constexpr int kThreads = 8, kEach = 200;
    // The address of each element serves as one subscriber's identity. The vector gets its full
    // size up front, so the addresses stay valid while the threads run.
    std::vector<int> owners(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread works on its own range: thread 2 uses owners 400 to 599. The threads
            // share no owner, so the event itself is the only thing they compete for.
            for (int i = 0; i < kEach; ++i) event.Subscribe(&owners[t * kEach + i], [] {});
            // Removes every second subscriber again while other threads are still adding. Each
            // thread leaves 100 behind, so 800 of the 1600 remain.
            for (int i = 0; i < kEach; i += 2) event.Unsubscribe(&owners[t * kEach + i]);
        });
    // The count is read only after all threads have finished, otherwise it would be taken in the
    // middle of the changes.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(event.SubscriberCount(), static_cast<std::size_t>(kThreads * kEach / 2));
}

TEST_F(AdsTest, UnsubscribeRemovesOnlyThatSubscribersLatestEntry) {
    ads::MyAdsManager* manager = MakeManager();
    ads::RewardedCompletedEvent& event = manager->onRewardedVideoAdCompletedEvent;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    event.Subscribe(&a, [&] { calls.push_back("a1"); });
    event.Subscribe(&b, [&] { calls.push_back("b"); });
    // The same owner may be entered more than once. Unsubscribing then removes the newest entry,
    // a2, and leaves a1 in its original place ahead of b.
    event.Subscribe(&a, [&] { calls.push_back("a2"); });
    event.Unsubscribe(&a);
    event.Unsubscribe(&calls);  // never subscribed: nothing happens
    // Called directly and with no action pending, so the event is raised inside the call and the
    // order can be checked without running a frame.
    manager->GiveReward();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
}

// Screens subscribe and unsubscribe; granting a reward is the ads manager's alone.
template <class E>
concept RaisableFromOutside = requires(const E& event) { event.Raise(); };
// Checked while compiling. Inside the concept, a member that can't be accessed from outside makes
// the requirement false instead of stopping the build, so the assertion holds as long as outsiders
// can't raise the event this way.
static_assert(!RaisableFromOutside<ads::RewardedCompletedEvent>);

}  // namespace

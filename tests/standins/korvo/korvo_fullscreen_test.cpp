// Korvo full-screen shows: the rewarded countdown and reward, every way a show ends, and the one-show-per-load
// and one-ad-on-screen rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/interstitial_ad.h"
#include "standins/korvo/rewarded_ad.h"
#include "standins/korvo/test_ids.h"
#include "support/ad_networks.h"

namespace {

using adsandbox::Stage;

// Fixture for shows. Handlers write one line per event into log, stamped with the time since
// shownAt, so a whole show, its order and its timing are compared as one list of strings.
class KorvoShowTest : public AdNetworksTest {
protected:
    void Note(const std::string& what) {
        char at[32];
        std::snprintf(at, sizeof at, "@%.1f", now - shownAt);
        log.push_back(what + at);
    }
    // A template because interstitial and rewarded ads are separate types that merely share these
    // event names. The handlers keep a pointer to the fixture, so a watched ad must not outlive
    // the test.
    template <class Ad>
    void Watch(Ad& ad) {
        ad.OnAdOpening.Add([this] { Note("opening"); });
        ad.OnAdClosed.Add([this] { Note("closed"); });
        // The numeric error code goes into the line, so code 5 is logged as "failed:5" and tests
        // can tell reasons for failure apart.
        ad.OnAdFailedToShow.Add([this](const korvo::AdError& e) { Note("failed:" + std::to_string(static_cast<int>(e.code))); });
    }
    // Set this to now right before Show(). Left at 0, stamps would count from the start of the
    // clock and include the time spent loading.
    double shownAt = 0;
    std::vector<std::string> log;
};

struct RewardedCase {
    std::string name;
    // Changes the network's settings before the ad is created. Null leaves them as the test set
    // them.
    std::function<void(adsandbox::NetworkBehaviour&)> behaviour;
    bool (*action)();  // done 1 s into the show, or none
    double closeAt;    // the viewer presses close then, if the ad is still up (0: never)
    // The full log, in order. An empty list means that no event at all may arrive.
    std::vector<std::string> expected;
};

class KorvoRewardedTest : public KorvoShowTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(KorvoRewardedTest, EndsAsTheViewerOrTheSettingSays) {
    const RewardedCase& c = GetParam();
    auto& behaviour = adsandbox::BehaviourOf("Korvo");
    behaviour.rewardedSeconds = 4;
    // Runs after rewardedSeconds is set, so a case could override that as well. A null
    // std::function must be skipped, since calling it throws.
    if (c.behaviour) c.behaviour(behaviour);
    korvo::RewardedAd ad(korvo::test_ids::kRewarded);
    Watch(ad);
    ad.OnUserEarnedReward.Add([this](const korvo::Reward& r) {
        // Checked apart from the log, because the logged "reward" line does not carry the amount.
        EXPECT_GT(r.amount, 0);
        Note("reward");
    });
    ad.LoadAd({});
    Advance(1);
    ASSERT_TRUE(ad.IsLoaded());
    // Taken after the load has finished and before Show(), so that second of loading is not part
    // of the stamps.
    shownAt = now;
    ad.Show();
    bool acted = false;
    // Eight seconds outlast the latest expected event, the close at 6 s, so a duplicate or late
    // event would still land in the log and fail the comparison.
    while (now - shownAt < 8) {
        Frame();
        // The 1e-9 absorbs rounding from adding up frame times, which could otherwise delay the
        // action by a frame. The "|| true" marks it as done whatever it returns, so it runs once.
        if (c.action && !acted && now - shownAt >= 1 - 1e-9) acted = c.action() || true;
        // Pressed again on each frame from closeAt onwards. After the first press ends the show
        // there is nothing left to close, so the log still holds one "closed".
        if (c.closeAt > 0 && now - shownAt >= c.closeAt - 1e-9) Stage::Close();
    }
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(Stage::Current(), nullptr);
}

// With a 4-second video, "Watched" earns the reward at 4.0 and closes at 6.0, while completing at
// 1 s brings the reward forward to 1.0. Closing or skipping at 1 s gives no reward. In the
// "Setting" cases nobody presses anything, so the ending comes from the behaviour alone. A
// playback failure follows "opening" and has code 6; a show that fails to start has code 0 and no
// "opening".
INSTANTIATE_TEST_SUITE_P(
    Endings, KorvoRewardedTest,
    ::testing::Values(
        RewardedCase{"Watched", nullptr, nullptr, 6, {"opening@0.0", "reward@4.0", "closed@6.0"}},
        RewardedCase{"ClosedBeforeTheEnd", nullptr, &Stage::Close, 0, {"opening@0.0", "closed@1.0"}},
        RewardedCase{"CompletedAtOnce", nullptr, &Stage::Complete, 2, {"opening@0.0", "reward@1.0", "closed@2.0"}},
        RewardedCase{"Skipped", nullptr, &Stage::Skip, 0, {"opening@0.0", "closed@1.0"}},
        RewardedCase{"PlaybackFails", nullptr, &Stage::Fail, 0, {"opening@0.0", "failed:6@1.0"}},
        RewardedCase{"SettingSkips",
                     [](auto& b) { b.rewardedEnding = adsandbox::RewardedEnding::Skipped; },
                     nullptr, 0, {"opening@0.0", "closed@2.0"}},
        RewardedCase{"SettingClosesEarly",
                     [](auto& b) { b.rewardedEnding = adsandbox::RewardedEnding::ClosedEarly; },
                     nullptr, 0, {"opening@0.0", "closed@2.0"}},
        RewardedCase{"SettingFailsTheShow",
                     [](auto& b) { b.For(adsandbox::Format::Rewarded).show = adsandbox::ShowOutcome::Fails; },
                     nullptr, 0, {"failed:0@0.0"}},
        RewardedCase{"SettingSwallowsTheShow",
                     [](auto& b) { b.For(adsandbox::Format::Rewarded).show = adsandbox::ShowOutcome::NeverStarts; },
                     nullptr, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(KorvoShowTest, RewardedVideoCountsDownThenOffersItsCloseButton) {
    adsandbox::BehaviourOf("Korvo").rewardedSeconds = 5;
    korvo::RewardedAd ad(korvo::test_ids::kRewarded);
    ad.LoadAd({});
    Advance(1);
    ad.Show();
    Frame();
    const adsandbox::Presentation* look = Stage::Current();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->rewarded);
    EXPECT_EQ(look->format, adsandbox::Format::Rewarded);
    EXPECT_EQ(look->title, "Test Ad");
    EXPECT_FALSE(look->closable);
    // One frame has passed since Show(), so the countdown is already one frame below 5.
    EXPECT_NEAR(look->countdown, 5 - kFrame, 1e-6);
    Advance(2);
    EXPECT_NEAR(Stage::Current()->countdown, 3 - kFrame, 1e-6);
    // Together with the first frame and the 2 s before, this passes the 5 s mark by one frame. The
    // countdown must stop at exactly 0 and not go negative.
    Advance(3);
    EXPECT_TRUE(Stage::Current()->closable);
    EXPECT_TRUE(Stage::Current()->rewardEarned);
    EXPECT_EQ(Stage::Current()->countdown, 0);
    EXPECT_FALSE(Stage::Complete()) << "nothing left to complete";
}

TEST_F(KorvoShowTest, InterstitialClosesAtOnceAndIsShownOncePerLoad) {
    korvo::InterstitialAd ad(korvo::test_ids::kInterstitial);
    Watch(ad);
    ad.LoadAd({});
    Advance(1);
    shownAt = now;
    ad.Show();
    // Checked before any frame runs: Show() itself uses up the load.
    EXPECT_FALSE(ad.IsLoaded());
    Frame();
    ASSERT_NE(Stage::Current(), nullptr);
    EXPECT_TRUE(Stage::Current()->closable);
    EXPECT_FALSE(Stage::Complete()) << "an interstitial has no countdown";
    EXPECT_TRUE(Stage::Close());
    Frame();
    // Shown again without a new LoadAd(), so it must fail with code 4 and leave the stage empty.
    ad.Show();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"opening@0.0", "closed@0.0", "failed:4@0.0"}));
    EXPECT_FALSE(Stage::Close()) << "nothing on screen";
}

TEST_F(KorvoShowTest, SecondFullScreenAdWhileOneIsUpFails) {
    korvo::InterstitialAd first(korvo::test_ids::kInterstitial);
    korvo::RewardedAd second(korvo::test_ids::kRewarded);
    // Only the second ad is watched, so the first one's "opening" stays out of the log and the
    // refusal, code 5, is its sole line.
    Watch(second);
    first.LoadAd({});
    second.LoadAd({});
    Advance(1);
    shownAt = now;
    first.Show();
    second.Show();
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"failed:5@0.0"});
    ASSERT_NE(Stage::Current(), nullptr);
    EXPECT_EQ(Stage::Current()->format, adsandbox::Format::Interstitial);
}

TEST_F(KorvoShowTest, DestroyingAShowingAdTakesItOffScreenSilently) {
    auto ad = std::make_unique<korvo::InterstitialAd>(korvo::test_ids::kInterstitial);
    Watch(*ad);
    ad->LoadAd({});
    Advance(1);
    ad->Show();
    Frame();
    // Drops the "opening" line, so whatever is in the log afterwards was caused by the
    // destruction.
    log.clear();
    ad.reset();
    // No frame runs in between: the destructor itself must clear the stage. The second that
    // follows gives a late "closed" time to show up.
    EXPECT_EQ(Stage::Current(), nullptr);
    Advance(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(KorvoShowTest, CloseHandlerMayReplaceTheAdAndRewardedAdReloadsInPlace) {
    // As a game does: on close, destroy the old interstitial and load a fresh one.
    auto ad = std::make_unique<korvo::InterstitialAd>(korvo::test_ids::kInterstitial);
    int freshLoads = 0;
    std::function<void()> replace = [&] {
        // The assignment destroys the old ad while its own OnAdClosed handler is still running, so
        // raising the event has to survive the loss of its owner. The new ad is built before the
        // old one goes, so both exist for a moment.
        ad = std::make_unique<korvo::InterstitialAd>(korvo::test_ids::kInterstitial);
        // The replacement gets no OnAdClosed handler, so the chain ends after one swap, and
        // freshLoads counts only its loads.
        ad->OnAdLoaded.Add([&] { ++freshLoads; });
        ad->LoadAd({});
    };
    ad->OnAdClosed.Add(replace);
    ad->LoadAd({});
    Advance(1);
    ad->Show();
    Frame();
    Stage::Close();
    Advance(1);
    EXPECT_EQ(freshLoads, 1);
    EXPECT_TRUE(ad->IsLoaded());

    // The rewarded ad takes the other route: the same object is loaded again after its show, with
    // its handlers still attached, so loads reaches 2.
    korvo::RewardedAd rewarded(korvo::test_ids::kRewarded);
    int loads = 0;
    rewarded.OnAdLoaded.Add([&] { ++loads; });
    rewarded.LoadAd({});
    Advance(1);
    rewarded.Show();
    Frame();
    Stage::Skip();
    Frame();
    EXPECT_FALSE(rewarded.IsLoaded());
    rewarded.LoadAd({});
    Advance(1);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(rewarded.IsLoaded());
}

}  // namespace

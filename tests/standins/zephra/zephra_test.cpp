// Zephra: initialisation, loads by placement, how each show ends, the one-show-per-load rule, listeners that
// go away, and the banner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/interstitial_ad.h"
#include "standins/korvo/test_ids.h"
#include "standins/zephra/advertisement.h"
#include "standins/zephra/test_ids.h"
#include "support/ad_networks.h"
#include "support/case_name.h"

namespace {

using adsandbox::Stage;
using zephra::Advertisement;

std::string Num(auto e) { return std::to_string(static_cast<int>(e)); }

// Plays all three listener roles and writes down every call.
struct Recorder : zephra::InitializationListener, zephra::LoadListener, zephra::ShowListener {
    // Enum values are logged as numbers, so an expectation such as "complete video:1" pins the
    // numeric value of the state too: reordering an enum breaks these tests. The message texts
    // passed to the failure callbacks are dropped and not checked here.
    void OnInitializationComplete() override { log.push_back("init"); }
    void OnInitializationFailed(zephra::InitializationError e, const std::string&) override {
        log.push_back("init failed:" + Num(e));
    }
    void OnZephraAdsAdLoaded(const std::string& p) override { log.push_back("loaded " + p); }
    void OnZephraAdsFailedToLoad(const std::string& p, zephra::LoadError e, const std::string&) override {
        log.push_back("load failed " + p + ":" + Num(e));
    }
    void OnZephraAdsShowFailure(const std::string& p, zephra::ShowError e, const std::string&) override {
        log.push_back("show failed " + p + ":" + Num(e));
    }
    void OnZephraAdsShowStart(const std::string& p) override { log.push_back("start " + p); }
    void OnZephraAdsShowClick(const std::string& p) override { log.push_back("click " + p); }
    void OnZephraAdsShowComplete(const std::string& p, zephra::ShowCompletionState s) override {
        log.push_back("complete " + p + ":" + Num(s));
    }
    std::vector<std::string> log;
};

class ZephraTest : public AdNetworksTest {
protected:
    // One second has to outlast the sandbox's init delay, or the assertion trips. An ASSERT in a
    // helper only returns from the helper, so the calling test goes on after a failure here. The
    // final clear drops the "init" entry.
    void Initialise(bool testMode = true) {
        Advertisement::Initialize(zephra::test_ids::kGameId, testMode, &recorder);
        Advance(1);
        ASSERT_TRUE(Advertisement::IsInitialized());
        recorder.log.clear();
    }
    // Does not check that the load succeeded: the answer is wiped with the rest of the log, and a
    // failed load surfaces later, when the show is refused.
    void LoadReady(const std::string& placement) {
        Advertisement::Load(placement, &recorder);
        Advance(1);
        recorder.log.clear();
    }
    // Being a fixture member, it outlives the test body, so a callback that arrives on the body's
    // last frame still finds it alive.
    Recorder recorder;
};

struct InitCase {
    const char* name;
    std::string gameId;
    bool fails;
    std::string expected;
};

class ZephraInitTest : public ZephraTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(ZephraInitTest, ReportsCompletionOrFailureAfterTheDelay) {
    const InitCase& c = GetParam();
    adsandbox::BehaviourOf("Zephra").initFails = c.fails;
    // With a delay of 0.5 s, the check at 0.4 s must find silence and the one at 0.6 s must find
    // the answer.
    adsandbox::BehaviourOf("Zephra").initDelay = 0.5;
    Advertisement::Initialize(c.gameId, false, &recorder);
    Advance(0.4);
    // The empty game id is left out of the silence check, so its failure may come before the delay
    // is over.
    if (!c.gameId.empty()) {
        EXPECT_TRUE(recorder.log.empty());
    }
    Advance(0.2);
    // Comparing with a one-element list also demands exactly one call: a second answer, or both a
    // success and a failure, would fail.
    EXPECT_EQ(recorder.log, std::vector<std::string>{c.expected});
    EXPECT_EQ(Advertisement::IsInitialized(), c.expected == "init");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZephraInitTest,
                         ::testing::Values(InitCase{"Completes", "12345", false, "init"},
                                           InitCase{"NetworkFails", "12345", true, "init failed:1"},
                                           InitCase{"WithoutGameId", "", false, "init failed:2"}),
                         support::ByName());

TEST_F(ZephraTest, RemembersTestModeAndAnswersLateInitialiseCalls) {
    Initialise(true);
    EXPECT_TRUE(Advertisement::IsTestMode());
    EXPECT_EQ(Advertisement::GameId(), zephra::test_ids::kGameId);
    // Initialise has emptied the log, so the single "init" seen here belongs to this second call.
    // It is answered within one frame, with no init delay to wait out.
    Advertisement::Initialize(zephra::test_ids::kGameId, true, &recorder);
    Frame();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"init"});
}

TEST_F(ZephraTest, ListenerGoneBeforeItsAnswerIsNotCalled) {
    auto gone = std::make_unique<Recorder>();
    Advertisement::Initialize("12345", true, gone.get());
    // Destroyed after the request and before any frame has run, so the answer is still pending
    // when its listener disappears.
    gone.reset();
    Advance(1);  // would crash or write into freed memory if it were called
    EXPECT_TRUE(Advertisement::IsInitialized());

    gone = std::make_unique<Recorder>();
    Advertisement::Load(zephra::test_ids::kRewarded, gone.get());
    gone.reset();
    Advance(1);
    // Shown with a different, living listener. Since a show needs a finished load, "start" proves
    // that the load whose listener vanished was completed.
    Advertisement::Show(zephra::test_ids::kRewarded, &recorder);
    Frame();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"start rewardedVideo"}) << "the load itself still happened";
}

struct ZephraLoadCase {
    const char* name;
    std::string placement;
    bool initialised;
    bool fill;
    std::string expected;
};

class ZephraLoadTest : public ZephraTest, public ::testing::WithParamInterface<ZephraLoadCase> {};

TEST_P(ZephraLoadTest, AnswersEachLoad) {
    const ZephraLoadCase& c = GetParam();
    // Skipped for the case that loads before start-up, which must then be answered with error 1
    // even though fill is on.
    if (c.initialised) Initialise();
    // Fill is set for both formats because the placement decides which one applies, and the test
    // does not work that out itself.
    adsandbox::BehaviourOf("Zephra").For(adsandbox::Format::Rewarded).fill = c.fill;
    adsandbox::BehaviourOf("Zephra").For(adsandbox::Format::Interstitial).fill = c.fill;
    Advertisement::Load(c.placement, &recorder);
    Advance(1);
    EXPECT_EQ(recorder.log, std::vector<std::string>{c.expected});
}

// Placement ids are matched with their case, so "RewardedVideo" gets the same error 3 as an id
// that cannot be loaded this way. "banner" is refused here too, although the banner calls accept
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZephraLoadTest,
    ::testing::Values(ZephraLoadCase{"Interstitial", "video", true, true, "loaded video"},
                      ZephraLoadCase{"Rewarded", "rewardedVideo", true, true, "loaded rewardedVideo"},
                      ZephraLoadCase{"RewardedNoFill", "rewardedVideo", true, false, "load failed rewardedVideo:4"},
                      ZephraLoadCase{"RewardedBeforeStartUp", "rewardedVideo", false, true, "load failed rewardedVideo:1"},
                      ZephraLoadCase{"PlacementInWrongCase", "RewardedVideo", true, true, "load failed RewardedVideo:3"},
                      ZephraLoadCase{"UnknownPlacement", "banner", true, true, "load failed banner:3"}),
    support::ByName());

TEST_F(ZephraTest, PlacementsAddedInTheSettingsLoadWithTheirFormat) {
    // Gives the network a placement beyond those the other tests use. Its format shows up again as
    // the rewarded flag of the ad on stage, which the last check reads.
    adsandbox::BehaviourOf("Zephra").placements["bonusVideo"] = adsandbox::Format::Rewarded;
    Initialise();
    LoadReady("bonusVideo");
    Advertisement::Show("bonusVideo", &recorder);
    Frame();
    ASSERT_NE(Stage::Current(), nullptr);
    EXPECT_TRUE(Stage::Current()->rewarded);
}

struct CompletionCase {
    std::string name;
    std::string placement;
    // A null entry leaves this std::function empty, and the test checks for that before calling
    // it.
    std::function<void(adsandbox::NetworkBehaviour&)> behaviour;
    bool (*action)();  // done 1 s into the show, or none
    double closeAt;    // the viewer presses close then (0: never)
    std::vector<std::string> expected;
};

class ZephraCompletionTest : public ZephraTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ZephraCompletionTest, ReportsHowTheShowEnded) {
    const CompletionCase& c = GetParam();
    adsandbox::BehaviourOf("Zephra").rewardedSeconds = 4;
    // Runs after the default of 4 seconds is set, so a case could override that length as well as
    // the ending.
    if (c.behaviour) c.behaviour(adsandbox::BehaviourOf("Zephra"));
    Initialise();
    LoadReady(c.placement);
    Advertisement::Show(c.placement, &recorder);
    const double start = now;
    bool acted = false;
    // Eight seconds leave room for the 4-second video and the latest close at 5, and then show
    // that nothing more is reported.
    while (now - start < 8) {
        Frame();
        // The tolerance keeps a sum of frame times that lands just under 1 from delaying the
        // action by a frame. "|| true" discards the action's own result, so it is tried once
        // whatever it returns.
        if (c.action && !acted && now - start >= 1 - 1e-9) acted = c.action() || true;
        // Once closeAt is reached this runs on every remaining frame. The exact log comparison
        // therefore also proves that repeated closes add no second "complete".
        if (c.closeAt > 0 && now - start >= c.closeAt - 1e-9) Stage::Close();
    }
    EXPECT_EQ(recorder.log, c.expected);
    EXPECT_EQ(Stage::Current(), nullptr);
}

// The same close ends differently by format and time: an interstitial closed at 1 s gives 1, a
// rewarded video closed at 1 s of 4 gives 2, and one closed at 5 s, after its end, gives 1. A
// failure during playback follows a "start", while a show that the settings fail has none. A
// swallowed show leaves the log empty.
INSTANTIATE_TEST_SUITE_P(
    States, ZephraCompletionTest,
    ::testing::Values(
        CompletionCase{"RewardedWatched", "rewardedVideo", nullptr, nullptr, 5,
                       {"start rewardedVideo", "complete rewardedVideo:1"}},
        CompletionCase{"RewardedCompletedByDriver", "rewardedVideo", nullptr, &Stage::Complete, 2,
                       {"start rewardedVideo", "complete rewardedVideo:1"}},
        CompletionCase{"RewardedClosedEarly", "rewardedVideo", nullptr, &Stage::Close, 0,
                       {"start rewardedVideo", "complete rewardedVideo:2"}},
        CompletionCase{"RewardedSkipped", "rewardedVideo", nullptr, &Stage::Skip, 0,
                       {"start rewardedVideo", "complete rewardedVideo:0"}},
        CompletionCase{"RewardedSettingSkips", "rewardedVideo",
                       [](auto& b) { b.rewardedEnding = adsandbox::RewardedEnding::Skipped; }, nullptr, 0,
                       {"start rewardedVideo", "complete rewardedVideo:0"}},
        CompletionCase{"RewardedSettingClosesEarly", "rewardedVideo",
                       [](auto& b) { b.rewardedEnding = adsandbox::RewardedEnding::ClosedEarly; }, nullptr, 0,
                       {"start rewardedVideo", "complete rewardedVideo:2"}},
        CompletionCase{"InterstitialClosed", "video", nullptr, &Stage::Close, 0,
                       {"start video", "complete video:1"}},
        CompletionCase{"InterstitialSkipped", "video", nullptr, &Stage::Skip, 0, {"start video", "complete video:0"}},
        CompletionCase{"PlaybackFails", "rewardedVideo", nullptr, &Stage::Fail, 0,
                       {"start rewardedVideo", "show failed rewardedVideo:3"}},
        CompletionCase{"SettingFailsTheShow", "video",
                       [](auto& b) { b.For(adsandbox::Format::Interstitial).show = adsandbox::ShowOutcome::Fails; },
                       nullptr, 0, {"show failed video:7"}},
        CompletionCase{"SettingSwallowsTheShow", "video",
                       [](auto& b) { b.For(adsandbox::Format::Interstitial).show = adsandbox::ShowOutcome::NeverStarts; },
                       nullptr, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ZephraTest, ShowNeedsInitialisationAndAFreshLoadEachTime) {
    Advertisement::Show("video", &recorder);
    Frame();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"show failed video:1"});
    // Also clears the log, so the next expectation holds only the second refusal: 1 was for no
    // initialisation, 2 is for no load.
    Initialise();
    Advertisement::Show("video", &recorder);
    Frame();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"show failed video:2"});

    LoadReady("video");
    Advertisement::Show("video", &recorder);
    Frame();
    Stage::Close();
    Frame();
    // No load precedes this show, and the one before it used up the earlier load, so it is refused
    // with 2 as if nothing had ever been loaded.
    Advertisement::Show("video", &recorder);
    Frame();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start video", "complete video:1", "show failed video:2"}));
}

TEST_F(ZephraTest, ShowWhileAnotherNetworksAdIsUpFailsAndKeepsThePlacementLoaded) {
    Initialise();
    LoadReady("rewardedVideo");
    korvo::InterstitialAd other(korvo::test_ids::kInterstitial);
    other.LoadAd({});
    Advance(1);
    // Takes the stage first, which is what makes the Zephra show below fail with 6.
    other.Show();
    Advertisement::Show("rewardedVideo", &recorder);
    Frame();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"show failed rewardedVideo:6"});
    Stage::Close();
    Frame();
    // No new load in between: a show refused because the stage was taken must not spend the
    // placement's load.
    Advertisement::Show("rewardedVideo", &recorder);
    Frame();
    EXPECT_EQ(recorder.log.back(), "start rewardedVideo");
    EXPECT_EQ(Stage::Current()->network, "Zephra");
    // The title follows the test mode, which Initialise turns on by default. The banner test
    // starts with it off and expects "Ad".
    EXPECT_EQ(Stage::Current()->title, "Test Ad");
}

TEST_F(ZephraTest, BannerLoadsAtItsPositionAndHideKeepsItUnlessDestroyed) {
    std::vector<std::string> log;
    // Both callbacks write to log by reference, so it is declared first and outlives them.
    zephra::BannerLoadOptions options{[&] { log.push_back("loaded"); },
                                      [&](const std::string& m) { log.push_back("error: " + m); }};
    Advertisement::Banner::Load("banner", options);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"error: Zephra Ads is not initialized"});

    Initialise(false);
    Advertisement::Banner::SetPosition(zephra::BannerPosition::TOP_CENTER);
    Advertisement::Banner::Load("banner", options);
    Advance(1);
    EXPECT_EQ(log.back(), "loaded");
    EXPECT_TRUE(Advertisement::Banner::IsLoaded());
    // Loading alone puts nothing on the stage; it takes the Show call below.
    EXPECT_TRUE(Stage::Banners().empty());
    Advertisement::Banner::Show("banner");
    ASSERT_EQ(Stage::Banners().size(), 1u);
    EXPECT_EQ(Stage::Banners()[0].anchor, adsandbox::Anchor::TopCenter);
    EXPECT_EQ(Stage::Banners()[0].title, "Ad");
    // Moves the banner that is already up, with no further Show and no frame in between.
    Advertisement::Banner::SetPosition(zephra::BannerPosition::BOTTOM_RIGHT);
    EXPECT_EQ(Stage::Banners()[0].anchor, adsandbox::Anchor::BottomRight);

    Advertisement::Banner::Hide();
    EXPECT_TRUE(Stage::Banners().empty());
    EXPECT_TRUE(Advertisement::Banner::IsLoaded());
    Advertisement::Banner::Show("banner");
    EXPECT_EQ(Stage::Banners().size(), 1u);
    // Passing true also discards the loaded banner, so the Show after it draws nothing. A plain
    // Hide, as above, lets the banner return without another load.
    Advertisement::Banner::Hide(true);
    EXPECT_FALSE(Advertisement::Banner::IsLoaded());
    Advertisement::Banner::Show("banner");
    EXPECT_TRUE(Stage::Banners().empty());

    adsandbox::BehaviourOf("Zephra").For(adsandbox::Format::Banner).fill = false;
    Advertisement::Banner::Load("banner", options);
    Advance(1);
    EXPECT_EQ(log.back(), "error: No fill for placement banner");
    // Fill is still off, yet the error names the placement's kind: that check comes before fill
    // matters, and it answers within one frame.
    Advertisement::Banner::Load("video", options);
    Frame();
    EXPECT_EQ(log.back(), "error: Placement video is not a banner placement");
}

}  // namespace

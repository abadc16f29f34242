// The ads manager's one-instance rule, its start-up on the first frame, both initialisations, the feed's
// Korvo identifiers and the request keyword.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "ads_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "standins/korvo/test_ids.h"
#include "support/case_name.h"

namespace {

// Compares whole lines, so the text passed in must match the logged spelling character for
// character.
bool Logged(const std::string& line) {
    for (const auto& l : engine::LogLines())
        if (l == line) return true;
    return false;
}

// Nothing has been created at the first check, so the lookup must answer null and not make a
// manager of its own.
TEST_F(AdsTest, InstanceIsNoneWithoutAManagerAndFindsOneInTheScene) {
    EXPECT_EQ(ads::MyAdsManager::Instance(), nullptr);
    engine::SceneObject* holder = engine::World::Get().CreateObject("Holder");
    ads::MyAdsManager* manager = MakeManager();
    manager->sceneObject().SetParent(holder);  // not a root: found by search all the same
    EXPECT_EQ(ads::MyAdsManager::Instance(), manager);
}

// The copy is given Zephra priority, which differs from the first manager's Korvo, so settings
// leaking from one to the other would show in the last checks.
TEST_F(AdsTest, ALaterCopyDestroysItselfAndTheFirstKeepsItsState) {
    ads::MyAdsManager* first = ReadyManager();
    ASSERT_TRUE(first->IsKorvoInterstitialAvailable());
    EXPECT_TRUE(first->sceneObject().persistent());
    first->ShowInterstitialAds();
    Frames(1);
    // Sampled after the ad was shown, since showing it may change the flag; the value has to be
    // the same once the copy has come and gone.
    const bool interstitialFlag = first->IsKorvoInterstitialAvailable();

    // Held by a handle because the object is about to be destroyed: the handle then tests false,
    // where a raw pointer would dangle.
    engine::Handle<ads::MyAdsManager> second = MakeManager({{"adPriority", "Zephra"}});
    Frames(1);
    EXPECT_EQ(ads::MyAdsManager::Instance(), first);
    EXPECT_EQ(OnScreen(), "Korvo interstitial") << "the ad shown by the first manager stays up";
    adsandbox::Stage::Close();  // the game paused behind the ad runs again
    Frames(1);
    EXPECT_FALSE(second) << "the copy is gone at the end of its first frame";
    EXPECT_EQ(ads::MyAdsManager::Instance(), first);
    EXPECT_EQ(first->adPriority, ads::AdPriority::Korvo);
    EXPECT_EQ(first->IsKorvoInterstitialAvailable(), interstitialFlag);
}

// Comparing the pointer with Instance() shows that the same object lived through the load, and the
// rewarded flag shows that its loaded ad came along with it.
TEST_F(AdsTest, ManagerSurvivesSceneLoads) {
    ads::MyAdsManager* manager = ReadyManager();
    engine::SceneManager::LoadScene("DriverTest");
    Frames(2);
    EXPECT_EQ(ads::MyAdsManager::Instance(), manager);
    EXPECT_TRUE(manager->IsKorvoRewardedAvailable());
}

// With a known callback delay of 0.5 s and an interstitial load that takes no time, the times
// measured below are the manager's own waits.
TEST_F(AdsTest, FirstFrameStartsBothNetworksAndKorvoLoadsFollowTwoSecondsAfterItsCallback) {
    Korvo().initDelay = 0.5;
    Korvo().For(adsandbox::Format::Interstitial).loadDelay = 0;
    ads::MyAdsManager* manager = MakeManager();
    // Building the manager has not touched the SDK yet; the setting flips during the first frame,
    // which is where start-up happens.
    EXPECT_FALSE(korvo::MobileAds::PauseGameBehindFullScreenAds());
    Frames(1);
    EXPECT_TRUE(korvo::MobileAds::PauseGameBehindFullScreenAds());
    EXPECT_EQ(manager->KorvoInterstitialID, korvo::test_ids::kInterstitial);
    EXPECT_EQ(manager->KorvoAppId, korvo::test_ids::kApp);
    EXPECT_TRUE(zephra::Advertisement::IsTestMode());
    EXPECT_EQ(zephra::Advertisement::GameId(), manager->ZephraGameId);

    const double untilInitialised = SecondsUntil([&] { return manager->IsKorvoInitialized(); });
    // Timing starts after the first frame. The callback comes 32 frames of 1/64 s later and the
    // flag is seen one frame after that: 33 / 64 = 0.515625 s.
    EXPECT_NEAR(untilInitialised, 0.5 + kDt, 1e-6) << "set on the frame after the SDK's callback";
    const double untilLoaded = SecondsUntil([&] { return manager->IsKorvoInterstitialAvailable(); });
    // Counted from the frame that set the flag: 128 frames for the 2 s wait and one for the
    // answer, 129 / 64 = 2.015625 s.
    EXPECT_NEAR(untilLoaded, 2 + kDt, 1e-6) << "loads 2 s later; the load answers at the next frame";
    EXPECT_TRUE(Logged("Zephra Initializd"));
    EXPECT_TRUE(manager->IsZephraInterstitialAvailable());
    EXPECT_TRUE(manager->IsZephraRewardedAvailable());
}

// The fixture resets the feed, so no feed identifiers apply and the expected interstitial unit is
// the one from the prefab.
TEST_F(AdsTest, LiveModeTurnsZephraTestModeOffAndKeepsTheSceneIds) {
    ads::MyAdsManager* manager = MakeManager({{"adsType", "LiveAds"}});
    Frames(1);
    EXPECT_FALSE(zephra::Advertisement::IsTestMode());
    EXPECT_EQ(manager->KorvoInterstitialID, "kv-2231907745/interstitial-main");
}

TEST_F(AdsTest, FailedZephraInitialisationLeavesItsSideIdleWithoutALogLine) {
    Zephra().initFails = true;
    ads::MyAdsManager* manager = ReadyManager();
    EXPECT_FALSE(manager->IsZephraRewardedAvailable());
    EXPECT_FALSE(Logged("Zephra Initializd"));
    // Zephra is put first on purpose: the request has to get past the idle network to reach the
    // Korvo video.
    manager->adPriority = ads::AdPriority::Zephra;
    Korvo().For(adsandbox::Format::Rewarded).fill = true;
    manager->ShowRewardedVideos();
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo rewarded") << "with Zephra idle the Korvo video is shown";
}

TEST_F(AdsTest, KorvoLoadsAskedForBeforeInitialisationDoNothing) {
    Korvo().initDelay = 3;
    ads::MyAdsManager* manager = MakeManager();
    Frames(1);
    manager->RequestKorvoInterstitialAd();
    manager->InitializeKorvoRewardedAd();
    manager->RequestKorvoRewardedAd();
    manager->RequestKorvoBanner();
    manager->ShowKorvoInterstitial();
    manager->ShowKorvoRewarded();
    Seconds(1.5);
    EXPECT_FALSE(manager->IsKorvoInitialized());
    EXPECT_FALSE(manager->IsKorvoInterstitialAvailable());
    EXPECT_FALSE(manager->IsKorvoRewardedAvailable());
    EXPECT_FALSE(manager->IsKorvoBannerAvailable());
    // The show calls must not mute the game either, since no ad opens whose close would bring the
    // sound back.
    EXPECT_FALSE(Muted());
    EXPECT_EQ(OnScreen(), "nothing");
    // Native and app-open loads do not wait for initialisation.
    manager->RequestKorvoNativeAd();
    manager->LoadKorvoAppOpenAd();
    Seconds(1);
    EXPECT_TRUE(manager->IsNativeAvailable());
    EXPECT_TRUE(manager->IsAdAvailable());
}

// One row of the table: the mode, the feed's own switch for its identifiers, and the units
// expected afterwards. The name labels the case in the test output.
struct FeedCase {
    const char* name;
    ads::AdsType mode;
    bool setAdIds;
    std::string expectedInterstitial;
    std::string expectedAppOpen;
};

// AdsTest already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class FeedIdsTest : public AdsTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedIdsTest, FeedIdsApplyInLiveModeOnly) {
    const FeedCase& c = GetParam();
    // The feed is filled in before the manager is made, so that start-up and the first loads
    // already see it. This is a reference into the shared GamesInfo, which the fixture resets
    // around each test.
    core::AdsData& feed = core::GamesInfo::Instance().adsData;
    feed.setAdIds = c.setAdIds;
    feed.KorvoAppId = "feed-app";
    feed.KorvoBannerId = "feed-banner";
    feed.KorvoInterstitialID = "feed-interstitial";
    feed.KorvoRVId = "feed-rewarded";
    feed.KorvoNativeId = "feed-native";
    feed.KorvoAppOpenId = "feed-appopen";
    ads::MyAdsManager* manager =
        ReadyManager({{"adsType", c.mode == ads::AdsType::TestAds ? "TestAds" : "LiveAds"}, {"ZephraRewardedId", "rewardedVideo"}});
    EXPECT_EQ(manager->KorvoInterstitialID, c.expectedInterstitial);
    EXPECT_EQ(manager->KorvoAppOpenId, c.expectedAppOpen);
    EXPECT_EQ(manager->ZephraRewardedId, "rewardedVideo") << "Zephra ids are never replaced";

    // The loads themselves used them: the ads on screen carry the unit ids.
    manager->ShowInterstitialAds();
    Frames(1);
    // Stops the test here when no ad came up, because the next line dereferences the pointer.
    ASSERT_NE(adsandbox::Stage::Current(), nullptr);
    EXPECT_EQ(adsandbox::Stage::Current()->unitId, c.expectedInterstitial);
    adsandbox::Stage::Close();
    Seconds(3);
    manager->ShowKorvoAppOpenAd();
    Frames(1);
    ASSERT_NE(adsandbox::Stage::Current(), nullptr);
    EXPECT_EQ(adsandbox::Stage::Current()->unitId, c.expectedAppOpen);
}

// The feed is filled in for all three rows. The first shows that test mode outranks it, the second
// that live mode takes it, and the third that with setAdIds off live mode stays with the prefab's
// units.
INSTANTIATE_TEST_SUITE_P(
    Modes, FeedIdsTest,
    ::testing::Values(FeedCase{"TestAdsKeepTestUnits", ads::AdsType::TestAds, true, korvo::test_ids::kInterstitial,
                               korvo::test_ids::kAppOpen},
                      FeedCase{"LiveAdsTakeTheFeedsUnits", ads::AdsType::LiveAds, true, "feed-interstitial", "feed-appopen"},
                      FeedCase{"LiveAdsWithoutFeedUnits", ads::AdsType::LiveAds, false, "kv-2231907745/interstitial-main",
                               "kv-2231907745/appopen-main"}),
    support::ByName());

// The two formats pick up a late feed differently. The rewarded ad stays bound to the unit it was
// created with, while an interstitial takes its unit at load time, so the one loaded after the
// close is the first with the feed's unit.
TEST_F(AdsTest, FeedArrivingAfterTheFirstLoadsReachesLaterLoadsOnly) {
    ads::MyAdsManager* manager = ReadyManager({{"adsType", "LiveAds"}});
    core::AdsData& feed = core::GamesInfo::Instance().adsData;
    feed.setAdIds = true;
    feed.KorvoInterstitialID = "feed-interstitial";
    feed.KorvoRVId = "feed-rewarded";
    manager->ShowRewardedVideos();
    Frames(1);
    EXPECT_EQ(adsandbox::Stage::Current()->unitId, "kv-2231907745/rewarded-main")
        << "the rewarded ad keeps the unit it was created with";
    adsandbox::Stage::Close();
    Frames(1);
    manager->ShowInterstitialAds();
    Frames(1);
    EXPECT_EQ(adsandbox::Stage::Current()->unitId, "kv-2231907745/interstitial-main") << "loaded before the feed";
    adsandbox::Stage::Close();
    // Gives the load that follows the close time to finish, so the next request has an
    // interstitial to show.
    Seconds(1);
    manager->ShowInterstitialAds();
    Frames(1);
    EXPECT_EQ(adsandbox::Stage::Current()->unitId, "feed-interstitial") << "loaded after the close";
}

// No frame is run between the two checks: the mode is read when a request is built, so changing
// adsType affects the very next one.
TEST_F(AdsTest, TestModeRequestsCarryTheTestKeywordAndLiveRequestsNone) {
    ads::MyAdsManager* manager = MakeManager();
    EXPECT_TRUE(manager->CreateAdRequest().HasKeyword(korvo::test_ids::kKeyword));
    manager->adsType = ads::AdsType::LiveAds;
    EXPECT_TRUE(manager->CreateAdRequest().Keywords().empty());
}

}  // namespace

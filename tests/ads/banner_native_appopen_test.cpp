// The ads manager's banners (with the run's retry budget), native ads laid out by NativeAdHandler, and
// app-open ads: freshness, the foreground trigger, the notice and the full-screen handlers.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/native_ad_handler.h"
#include "ads_fixture.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

using adsandbox::Format;
using adsandbox::Stage;

// Counts the lines equal to the whole text given, since each comparison adds 0 or 1. A message
// that differs by one character counts as 0, so the texts passed in have to follow the logged
// wording exactly.
int CountLog(const std::string& line) {
    int n = 0;
    for (const auto& l : engine::LogLines()) n += l == line;
    return n;
}

TEST_F(AdsTest, KorvoBannerShowsAtItsPositionOnlyWhenAskedAndOnlyWhenLoaded) {
    ads::MyAdsManager* manager = MakeManager();
    // This early request is not remembered. If it were queued, the banner would be up by the check
    // that follows the four seconds of loading.
    manager->ShowBanner();  // nothing held yet
    Seconds(4);
    ASSERT_TRUE(manager->IsKorvoBannerAvailable());
    EXPECT_TRUE(Stage::Banners().empty()) << "a loaded banner waits for ShowBanner";
    manager->ShowBanner();
    ASSERT_EQ(Stage::Banners().size(), 1u);
    EXPECT_EQ(Stage::Banners()[0].anchor, adsandbox::Anchor::BottomCenter);
    EXPECT_EQ(Stage::Banners()[0].width, 1080) << "full screen width";
    manager->HideBanner();
    EXPECT_TRUE(Stage::Banners().empty());
    manager->ShowKorvoBanner();
    // The availability flag is separate from the banner itself: after the destroy nothing is on
    // stage, yet the flag still reads true. Code that relies on the flag alone can't tell the two
    // states apart.
    manager->DestroyKorvoBannerAd();
    EXPECT_TRUE(Stage::Banners().empty());
    EXPECT_TRUE(manager->IsKorvoBannerAvailable()) << "destroying leaves the flag as it was";
}

TEST_F(AdsTest, ThreeBannerFailuresInARowRetryAtOnceThenStopForTheRun) {
    // Set before the manager exists, because the manager makes its first banner request on its own
    // and that one has to fail too.
    Korvo().For(Format::Banner).fill = false;
    // A delay well above one frame makes the gap between two failures measurable. A retry that
    // waited for anything beyond the load would show up as more than 0.5 s.
    Korvo().For(Format::Banner).loadDelay = 0.5;
    ads::MyAdsManager* manager = MakeManager();
    std::vector<double> failedAt;
    manager->OnBannerAdFailToLoadEvent.AddListener([&] { failedAt.push_back(Now()); });
    Seconds(10);
    // With the first failure at time t, the others come at t + 0.5 and t + 1.0. Ten seconds leave
    // ample room for a fourth to show itself if the budget did not hold.
    ASSERT_EQ(failedAt.size(), 3u) << "the first request and two retries, no fourth";
    // Each retry is asked for in the failure's own frame, so it answers one load delay later.
    EXPECT_DOUBLE_EQ(failedAt[1] - failedAt[0], 0.5);
    EXPECT_DOUBLE_EQ(failedAt[2] - failedAt[1], 0.5);
    EXPECT_FALSE(manager->IsKorvoBannerAvailable());
    // The network can fill again from here, so a further request would set the flag within the
    // five seconds. The flag staying false shows that the spent budget stops the requests and not
    // the network.
    Korvo().For(Format::Banner).fill = true;
    Seconds(5);
    EXPECT_EQ(failedAt.size(), 3u);
    EXPECT_FALSE(manager->IsKorvoBannerAvailable()) << "nothing retries once the budget is spent";
}

// The count runs on through a success. The first request fails (1), its retry loads, the later
// request fails (2), the retry of that one fails (3), and there the retries end.
TEST_F(AdsTest, ThreeBannerFailuresEndTheRetriesForTheRunEvenWithASuccessBetween) {
    Korvo().For(Format::Banner).fill = false;
    ads::MyAdsManager* manager = MakeManager();
    int failures = 0, loads = 0;
    manager->OnBannerAdFailToLoadEvent.AddListener([&] {
        // After the first failure the network has a banner again: the retry in flight fills.
        if (++failures == 1) Korvo().For(Format::Banner).fill = true;
    });
    manager->OnBannerAdLoadEvent.AddListener([&] { ++loads; });
    Seconds(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(manager->IsKorvoBannerAvailable());

    Korvo().For(Format::Banner).fill = false;
    // This request fails as the second failure of the run, which still leaves one automatic retry.
    // That retry is the third failure, so the counter goes from 1 to 3 on a single call.
    manager->RequestKorvoBanner();  // a scene control asks again
    Seconds(5);
    EXPECT_EQ(failures, 3) << "one retry left after the success: the count was not reset";
    EXPECT_EQ(manager->BannerRetryCount(), 3);
    EXPECT_FALSE(manager->IsKorvoBannerAvailable());
    Seconds(10);
    EXPECT_EQ(failures, 3) << "no fourth request";
}

// The Zephra banner has its own load, show and hide calls. Showing one that isn't loaded neither
// displays it nor queues the request, and hiding keeps the loaded banner for the next show.
TEST_F(AdsTest, ZephraBannerLoadsOnlyWhenAControlAsksAndSitsAtItsPosition) {
    // The position comes in as text from the component's settings and has to arrive at the stage
    // as the matching anchor, which is checked once the banner is up.
    ads::MyAdsManager* manager = ReadyManager({{"ZephraBannerPosition", "TOP_RIGHT"}});
    EXPECT_FALSE(manager->IsZephraBannerAvailable());
    manager->ShowZephraBanner();
    EXPECT_TRUE(Stage::Banners().empty());
    manager->LoadZephraBanner();
    Seconds(1);
    ASSERT_TRUE(manager->IsZephraBannerAvailable());
    manager->ShowZephraBanner();
    ASSERT_EQ(Stage::Banners().size(), 1u);
    EXPECT_EQ(Stage::Banners()[0].anchor, adsandbox::Anchor::TopRight);
    manager->HideZephraBanner();
    EXPECT_TRUE(Stage::Banners().empty());
    EXPECT_TRUE(manager->IsZephraBannerAvailable()) << "hidden, not destroyed";
}

// Builds a handler from scene data, so the references to its parts are resolved as in a real
// scene. The tests pass onButton false to have the ad laid out on enabling, and true to have it
// wait for ShowNativeAd.
class NativeAdTest : public AdsTest {
protected:
    // A handler above its panel, with every part, as the showcase scene has it.
    ads::NativeAdHandler* MakeHandler(bool onButton) {
        // The child paths start at the handler's own object and have to match the names under
        // "children". The panel starts hidden, so a panel that is seen later was shown by the
        // handler.
        auto handlerObject = nlohmann::json::parse(R"({
          "name": "NativeAd",
          "components": [{"type": "NativeAdHandler",
            "adNativePanel": {"child": "Panel"}, "adIcon": {"child": "Panel/Icon"}, "adChoices": {"child": "Panel/AdChoices"},
            "adHeadline": {"child": "Panel/Headline"}, "adBodyText": {"child": "Panel/Body"},
            "adCallToAction": {"child": "Panel/Cta"}, "adAdvertiser": {"child": "Panel/Advertiser"},
            "adBodyImage": {"child": "Panel/MainImage"}}],
          "children": [{"name": "Panel", "shown": false, "children": [
            {"name": "Icon", "components": [{"type": "TextureImage"}]}, {"name": "AdChoices", "components": [{"type": "TextureImage"}]},
            {"name": "Headline", "components": [{"type": "Text"}]}, {"name": "Body", "components": [{"type": "Text"}]},
            {"name": "Cta", "components": [{"type": "Text"}]}, {"name": "Advertiser", "components": [{"type": "Text"}]},
            {"name": "MainImage", "components": [{"type": "TextureImage"}]}]}]
        })");
        // Set on the parsed data before the clone is made, so the value is already in place when
        // the new handler is first enabled.
        handlerObject["components"][0]["onButton"] = onButton;
        return engine::SceneLoader::Clone(handlerObject, nullptr)->FindComponent<ads::NativeAdHandler>();
    }
    static bool PanelShown(ads::NativeAdHandler* h) { return h->adNativePanel->isShown(); }
};

TEST_F(NativeAdTest, EnablingLaysTheAdOutOnlyOnceOneHasLoaded) {
    ads::MyAdsManager* manager = MakeManager({{"isDebugLog", true}});
    // The handler is created while no ad is held, so its first enabling finds nothing to lay out.
    // The ad that loads during the next four seconds does not open the panel by itself.
    ads::NativeAdHandler* handler = MakeHandler(false);
    EXPECT_FALSE(PanelShown(handler)) << "no ad yet";
    Seconds(4);
    ASSERT_TRUE(manager->IsNativeAvailable());
    EXPECT_EQ(CountLog("Native ad loaded"), 1);
    EXPECT_FALSE(PanelShown(handler)) << "an ad that arrives later waits for the next enabling";
    // Switching off and on repeats the enabling step, which is where a handler with onButton false
    // picks up the ad the manager now holds.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    ASSERT_TRUE(PanelShown(handler));
    EXPECT_EQ(handler->headline, "Test Ad: Korvo Native");
    EXPECT_EQ(handler->adHeadline->text, handler->headline);
    EXPECT_EQ(handler->adCallToAction->text, manager->korvoNativeAd->GetCallToActionText());
    EXPECT_EQ(handler->adAdvertiser->text, manager->korvoNativeAd->GetAdvertiserText());
    EXPECT_EQ(handler->adBodyText->text, manager->korvoNativeAd->GetBodyText());
    EXPECT_EQ(handler->iconTexture, manager->korvoNativeAd->GetIconTexture());
    EXPECT_EQ(handler->iconAdChoices, manager->korvoNativeAd->GetAdChoicesLogoTexture());
    // Parts are registered by the address of their scene object, not of the component on it. The
    // casts to a plain pointer let components of different types share one list.
    for (const void* part : {static_cast<const void*>(&handler->adIcon->sceneObject()), static_cast<const void*>(&handler->adHeadline->sceneObject()),
                             static_cast<const void*>(&handler->adCallToAction->sceneObject())})
        EXPECT_TRUE(manager->korvoNativeAd->IsRegistered(part));
    EXPECT_FALSE(manager->korvoNativeAd->IsRegistered(&handler->adBodyImage->sceneObject()))
        << "the main image is not a clickable part";
}

// The main image is overwritten only when the new ad brings one. A handler that has shown an ad
// with images therefore keeps the old texture, while a new handler stays at null.
TEST_F(NativeAdTest, AdWithoutImagesKeepsThePreviousMainImage) {
    ads::MyAdsManager* manager = ReadyManager();
    ads::NativeAdHandler* handler = MakeHandler(true);
    EXPECT_FALSE(PanelShown(handler));
    handler->ShowNativeAd();
    ASSERT_TRUE(PanelShown(handler));
    // Holds on to the texture of the first ad, so the later check can tell the very same texture
    // from a new one.
    const korvo::Texture first = handler->bodyImage;
    ASSERT_NE(first, nullptr);

    // Has to be set before the request below, because it decides what the next loaded ad contains.
    // The ad already held keeps its images.
    Korvo().nativeImages = 0;
    manager->RequestKorvoNativeAd();
    // The request clears the flag at once, before the new ad has arrived. Between the request and
    // the load, the manager reports no native ad.
    EXPECT_FALSE(manager->IsNativeAvailable());
    Seconds(1);
    handler->ShowNativeAd();
    EXPECT_EQ(handler->bodyImage, first);

    // A second handler has no earlier ad to fall back on, which separates "kept from before" from
    // "filled in by the ad without images".
    ads::NativeAdHandler* fresh = MakeHandler(true);
    fresh->ShowNativeAd();
    EXPECT_EQ(fresh->bodyImage, nullptr) << "none at first";
    fresh->HideNativeAd();
    EXPECT_FALSE(PanelShown(fresh));
}

TEST_F(NativeAdTest, ClickedAdIsReplacedByANewLoad) {
    ads::MyAdsManager* manager = ReadyManager({{"isDebugLog", true}});
    ads::NativeAdHandler* handler = MakeHandler(true);
    handler->ShowNativeAd();
    // A weak pointer lets the manager be the one to decide how long the old ad lives. If the old
    // ad is gone by the end, lock() gives null, which also differs from the new ad.
    std::weak_ptr<korvo::NativeAd> first = manager->korvoNativeAd;
    // The click is accepted because ShowNativeAd registered the headline's object with this ad.
    // Clicking needs the layout to come first.
    ASSERT_TRUE(manager->korvoNativeAd->PerformClick(&handler->adHeadline->sceneObject()));
    // The close is handled within the next frame: it logs, clears the flag and starts the new
    // load, which is finished by the end of the following second.
    Frames(1);
    EXPECT_EQ(CountLog("Native ad closed"), 1);
    EXPECT_FALSE(manager->IsNativeAvailable());
    Seconds(1);
    EXPECT_TRUE(manager->IsNativeAvailable());
    EXPECT_NE(manager->korvoNativeAd, first.lock());
}

// Covers both ways in: the enabling when the handler is made, and the explicit call. Each has to
// cope with there being no manager at all and leave the panel as it was.
TEST_F(NativeAdTest, WithoutAManagerThePanelStaysHidden) {
    ads::NativeAdHandler* handler = MakeHandler(false);
    handler->ShowNativeAd();
    EXPECT_FALSE(PanelShown(handler));
}

// The time that passes after the load, and whether the ad may still be shown at that age.
struct FreshnessCase {
    std::chrono::minutes age;
    bool shown;
};

class AppOpenFreshnessTest : public AdsTest, public ::testing::WithParamInterface<FreshnessCase> {};

TEST_P(AppOpenFreshnessTest, AnAdShowsOnlyWhileYoungerThanFourHours) {
    ads::MyAdsManager* manager = ReadyManager();
    ASSERT_TRUE(manager->IsAdAvailable()) << "fetched with the first loads";
    // Moves only the wall clock that ad ages are measured by, so hours pass without running any
    // frames. The ad itself was loaded before the move, while the manager was being made ready.
    utcNow += GetParam().age;
    EXPECT_EQ(manager->IsAdAvailable(), GetParam().shown);
    // The show path applies the same age limit as IsAdAvailable. A stale ad is not presented even
    // when it is asked for directly.
    manager->ShowKorvoAppOpenAd();
    Frames(1);
    EXPECT_EQ(OnScreen(), GetParam().shown ? "Korvo appOpen" : "nothing");
}

// The cases sit on both sides of the limit: at 239 minutes the ad still shows, at exactly 240 it
// does not. The generated names use the age in minutes, as in Aged239Minutes, because test names
// may not contain spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Ages, AppOpenFreshnessTest,
                         ::testing::Values(FreshnessCase{std::chrono::minutes(0), true},
                                           FreshnessCase{std::chrono::minutes(3 * 60 + 59), true},
                                           FreshnessCase{std::chrono::minutes(4 * 60), false},
                                           FreshnessCase{std::chrono::minutes(9 * 60), false}),
                         [](const auto& info) { return "Aged" + std::to_string(info.param.age.count()) + "Minutes"; });

TEST_F(AdsTest, AppOpenAdPresentsLogsAndReloadsAfterItsDismissal) {
    ads::MyAdsManager* manager = ReadyManager();
    manager->ShowKorvoAppOpenAd();
    Frames(1);
    EXPECT_TRUE(manager->IsShowingAppOpenAd());
    // A second request must not present or log again, which is why the three counts below are
    // still 1 after it.
    manager->ShowKorvoAppOpenAd();  // while one is on screen: nothing happens
    Frames(1);
    EXPECT_EQ(CountLog("Displayed app open ad"), 1);
    EXPECT_EQ(CountLog("Recorded ad impression"), 1);
    EXPECT_EQ(CountLog("Received paid event. (currency: USD, value: 0"), 1);
    Stage::Close();
    Frames(1);
    EXPECT_EQ(CountLog("Closed app open ad"), 1);
    EXPECT_FALSE(manager->IsShowingAppOpenAd());
    // An ad is good for one showing. The flag drops with the dismissal, and the replacement needs
    // a moment to load before it rises again.
    EXPECT_FALSE(manager->IsAdAvailable());
    Seconds(1);
    EXPECT_TRUE(manager->IsAdAvailable()) << "a new one loads at once";
}

TEST_F(AdsTest, AppOpenLoadWhileAFreshOneIsHeldDoesNothingAndFailuresAreLogged) {
    ads::MyAdsManager* manager = ReadyManager();
    // With fill off, a load leaves a failure line in the log. That turns the absence of the line
    // into proof that the first call returned without loading.
    Korvo().For(Format::AppOpen).fill = false;
    manager->LoadKorvoAppOpenAd();
    Seconds(1);
    EXPECT_EQ(CountLog("Failed to load the ad. (reason: No fill.)"), 0) << "no load was made";
    // Five hours is past the four-hour limit, so the ad held no longer blocks a load and the same
    // call now goes to the network.
    utcNow += std::chrono::hours(5);
    manager->LoadKorvoAppOpenAd();
    Seconds(1);
    EXPECT_EQ(CountLog("Failed to load the ad. (reason: No fill.)"), 1);
    EXPECT_FALSE(manager->IsAdAvailable()) << "the stale ad is kept but no longer counts";
}

TEST_F(AdsTest, AppOpenFailingToPresentIsLoggedDroppedAndReloaded) {
    ads::MyAdsManager* manager = ReadyManager();
    Korvo().For(Format::AppOpen).show = adsandbox::ShowOutcome::Fails;
    // The notice is put up by hand, because a direct show is used here instead of the return to
    // the foreground. Its disappearance is then the work of the failure handler.
    manager->AD_Panel->SetShown(true);
    manager->ShowKorvoAppOpenAd();
    Frames(1);
    EXPECT_EQ(CountLog("Failed to present the ad (reason: The ad could not be shown.)"), 1);
    EXPECT_FALSE(manager->AD_Panel->isShown());
    EXPECT_FALSE(manager->IsShowingAppOpenAd()) << "it never came up";
    EXPECT_FALSE(manager->IsAdAvailable());
    Seconds(1);
    EXPECT_TRUE(manager->IsAdAvailable());
}

TEST_F(AdsTest, ReturningToTheGameShowsTheAppOpenAdWithItsNoticeButNeverOverOrRightAfterAnotherAd) {
    ads::MyAdsManager* manager = ReadyManager();
    // The manager starts out as if another ad were showing, and that state is lifted two seconds
    // after a full-screen ad ends. A return to the game before then shows nothing, even with an ad
    // loaded.
    manager->OnAppForeground();
    Frames(1);
    EXPECT_EQ(OnScreen(), "nothing") << "no other ad has ended yet this run";

    manager->ShowInterstitialAds();
    Frames(1);
    manager->OnAppForeground();
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo interstitial") << "never over another ad";
    Stage::Close();
    Frames(1);
    manager->OnAppForeground();  // the return from the interstitial itself
    Frames(1);
    EXPECT_EQ(OnScreen(), "nothing");

    // Waits out the two seconds counted from the interstitial's close. The return just before this
    // fell inside them and was ignored.
    Seconds(2);
    // The notice goes up within the call itself, and the ad follows a frame later. The order of
    // the checks here depends on that one-frame gap.
    manager->OnAppForeground();
    EXPECT_TRUE(manager->AD_Panel->isShown()) << "the notice is up while the ad comes";
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo appOpen");
    EXPECT_FALSE(manager->AD_Panel->isShown());
    EXPECT_FALSE(Muted()) << "app-open ads leave the sound alone";
    Stage::Close();
    Frames(1);

    manager->OnAppForeground();  // nothing fresh held: fetch one for next time
    Seconds(1);
    EXPECT_TRUE(manager->IsAdAvailable());
}

TEST_F(AdsTest, ShowAppOpenAdIsEmptySoOnlyTheReturnToTheGameShowsOne) {
    ads::MyAdsManager* manager = ReadyManager();
    // Lifts the block left by the manager's starting state. Without this line, the empty screen
    // after ShowAppOpenAd could be put down to the block instead of to the method.
    manager->SetAppOpenBool();
    ASSERT_TRUE(manager->IsAdAvailable());
    manager->ShowAppOpenAd();  // as a scene control bound to it would
    Frames(1);
    EXPECT_EQ(OnScreen(), "nothing");
    EXPECT_FALSE(manager->AD_Panel->isShown());
    manager->OnAppForeground();
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo appOpen");
}

TEST_F(AdsTest, TheAppComingBackToTheForegroundAsksForTheAppOpenAd) {
    ads::MyAdsManager* manager = ReadyManager();
    manager->ShowInterstitialAds();
    Frames(1);
    Stage::Close();
    // Has to be longer than the two seconds after which app-open ads are allowed again. At 2.5 s,
    // the notification below finds nothing in its way.
    Seconds(2.5f);
    engine::App::NotifyForeground();
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo appOpen");
    Stage::Close();
    Frames(1);

    // The app's foreground notification outlives the manager. Once the manager is destroyed its
    // listener must be gone too, or the next notification would call into a dead object.
    engine::World::Get().Destroy(&manager->sceneObject());
    Frames(1);
    engine::App::NotifyForeground();  // no manager left to ask
    Frames(1);
    EXPECT_EQ(OnScreen(), "nothing");
}

TEST_F(AdsTest, AppOpenAdThatNeverComesUpTakesItsNoticeAway) {
    ads::MyAdsManager* manager = ReadyManager();
    manager->SetAppOpenBool();
    // The network now reports neither a start nor a failure. The timeout is all that is left to
    // take the notice down.
    Korvo().For(Format::AppOpen).show = adsandbox::ShowOutcome::NeverStarts;
    manager->OnAppForeground();
    Seconds(1);
    EXPECT_TRUE(manager->AD_Panel->isShown());
    // Comes on top of the second already waited, so the deadline has passed for certain by the
    // check that follows.
    Seconds(manager->showStartTimeout);
    EXPECT_FALSE(manager->AD_Panel->isShown());
    Korvo().For(Format::AppOpen).show = adsandbox::ShowOutcome::Presents;
    Seconds(1);
    EXPECT_TRUE(manager->IsAdAvailable()) << "fetched again";
}

}  // namespace

// Korvo banners at their anchors, native ad assets and clicks, and app-open loading and presenting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/app_open_ad.h"
#include "standins/korvo/banner_view.h"
#include "standins/korvo/native_ad.h"
#include "standins/korvo/test_ids.h"
#include "support/ad_networks.h"
#include "support/case_name.h"

namespace {

using adsandbox::Anchor;
using adsandbox::Stage;

// Runs the Korvo ad classes against the sandbox without any UI. A test sets the behaviour, loads
// an ad, moves the clock with Advance or Frame, and then reads either the Stage, which holds what
// would be on screen, or a log filled by the ad's events. Behaviour has to be set before the step
// that consults it, and listeners added before the event they wait for. One-second advances cover
// the default load delay, while single frames deliver the notifications that follow a show or
// click.
struct AnchorCase {
    korvo::AdPosition position;
    Anchor anchor;
};

class KorvoBannerAnchorTest : public AdNetworksTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(KorvoBannerAnchorTest, LoadedBannerStaysHiddenUntilShownThenSitsAtItsAnchor) {
    auto size = korvo::AdSize::CurrentOrientationAnchoredAdaptive(korvo::AdSize::FullWidth);
    korvo::BannerView banner(korvo::test_ids::kBanner, size, GetParam().position);
    bool loaded = false;
    banner.OnBannerAdLoaded.Add([&] { loaded = true; });
    banner.LoadAd({});
    Advance(1);
    ASSERT_TRUE(loaded);
    // Loading alone puts nothing on the stage; a banner needs both a fill and a Show.
    EXPECT_TRUE(Stage::Banners().empty());
    banner.Show();
    ASSERT_EQ(Stage::Banners().size(), 1u);
    const auto& look = Stage::Banners()[0];
    EXPECT_EQ(look.anchor, GetParam().anchor);
    EXPECT_EQ(look.network, "Korvo");
    EXPECT_EQ(look.title, "Test Ad");
    EXPECT_EQ(look.width, 1080);
    // The full-width adaptive size gives 1080 by 169, while the default AdSize in the next banner
    // test gives a width of 320.
    EXPECT_EQ(look.height, 169);
    banner.Hide();
    EXPECT_TRUE(Stage::Banners().empty());
    // Shown again first, so that Destroy is seen to remove a visible banner and not one that Hide
    // had already taken away.
    banner.Show();
    banner.Destroy();
    EXPECT_TRUE(Stage::Banners().empty());
    banner.Show();
    EXPECT_TRUE(Stage::Banners().empty()) << "a destroyed banner never comes back";
}

// Top and Bottom mean the centred anchors. Case names come from the anchor and must be unique
// within the suite, so two positions sharing an anchor could not both be listed.
INSTANTIATE_TEST_SUITE_P(Positions, KorvoBannerAnchorTest,
                         ::testing::Values(AnchorCase{korvo::AdPosition::Top, Anchor::TopCenter},
                                           AnchorCase{korvo::AdPosition::Bottom, Anchor::BottomCenter},
                                           AnchorCase{korvo::AdPosition::TopLeft, Anchor::TopLeft},
                                           AnchorCase{korvo::AdPosition::TopRight, Anchor::TopRight},
                                           AnchorCase{korvo::AdPosition::BottomLeft, Anchor::BottomLeft},
                                           AnchorCase{korvo::AdPosition::BottomRight, Anchor::BottomRight},
                                           AnchorCase{korvo::AdPosition::Center, Anchor::Center}),
                         [](const auto& info) { return support::CaseName(adsandbox::AnchorName(info.param.anchor)); });

TEST_F(AdNetworksTest, KorvoBannerShownBeforeItLoadsAppearsOnFillOnly) {
    adsandbox::BehaviourOf("Korvo").For(adsandbox::Format::Banner).fill = false;
    // This id is not one of the test ids, and the banner's title is then "Ad" where the test id
    // gave "Test Ad".
    korvo::BannerView banner("live-banner", korvo::AdSize{}, korvo::AdPosition::Bottom);
    std::vector<korvo::ErrorCode> failures;
    banner.OnBannerAdLoadFailed.Add([&](const korvo::LoadAdError& e) { failures.push_back(e.code); });
    // Show comes before any load and is not repeated: the wish to be shown has to outlast the
    // failed load, so that the second load alone brings the banner up.
    banner.Show();
    banner.LoadAd({});
    Advance(1);
    EXPECT_EQ(failures, std::vector<korvo::ErrorCode>{korvo::ErrorCode::NoFill});
    EXPECT_TRUE(Stage::Banners().empty());

    adsandbox::BehaviourOf("Korvo").For(adsandbox::Format::Banner).fill = true;
    banner.LoadAd({});
    Advance(1);
    ASSERT_EQ(Stage::Banners().size(), 1u);
    EXPECT_EQ(Stage::Banners()[0].title, "Ad");
    EXPECT_EQ(Stage::Banners()[0].width, 320);
}

class KorvoNativeImagesTest : public AdNetworksTest, public ::testing::WithParamInterface<int> {};

TEST_P(KorvoNativeImagesTest, NativeAdDeliversEveryAsset) {
    adsandbox::BehaviourOf("Korvo").nativeImages = GetParam();
    auto loader = korvo::AdLoader::Builder(korvo::test_ids::kNative).ForNativeAd().Build();
    std::shared_ptr<korvo::NativeAd> ad;
    // Keeping the shared pointer holds the ad alive after the callback returns.
    loader->OnNativeAdLoaded.Add([&](const korvo::NativeAdEventArgs& args) { ad = args.nativeAd; });
    loader->LoadAd({});
    Advance(1);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->GetHeadlineText(), "Test Ad: Korvo Native");
    EXPECT_FALSE(ad->GetBodyText().empty());
    EXPECT_FALSE(ad->GetCallToActionText().empty());
    EXPECT_FALSE(ad->GetAdvertiserText().empty());
    for (const auto& texture : {ad->GetIconTexture(), ad->GetAdChoicesLogoTexture()}) {
        ASSERT_NE(texture, nullptr);
        // Four bytes per pixel. The cast comes first so that the whole product is computed in
        // size_t and not in int.
        EXPECT_EQ(texture->rgba.size(), static_cast<std::size_t>(texture->width) * texture->height * 4);
    }
    auto images = ad->GetImageTextures();
    ASSERT_EQ(images.size(), static_cast<std::size_t>(GetParam()));
    // Images are wider than they are high; with a count of 0 only the size check above applies.
    for (const auto& image : images) EXPECT_GT(image->width, image->height);
}

INSTANTIATE_TEST_SUITE_P(ImageCounts, KorvoNativeImagesTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "With" + std::to_string(info.param) + "Images"; });

TEST_F(AdNetworksTest, KorvoNativeClickOnARegisteredPartOpensAndClosesTheAd) {
    auto loader = korvo::AdLoader::Builder(korvo::test_ids::kNative).ForNativeAd().Build();
    std::shared_ptr<korvo::NativeAd> ad;
    std::vector<std::string> log;
    loader->OnNativeAdLoaded.Add([&](const korvo::NativeAdEventArgs& args) { ad = args.nativeAd; });
    loader->OnNativeAdClicked.Add([&] { log.push_back("clicked"); });
    loader->OnNativeAdOpening.Add([&] { log.push_back("opening"); });
    loader->OnNativeAdClosed.Add([&] { log.push_back("closed"); });
    loader->LoadAd({});
    Advance(1);
    ASSERT_NE(ad, nullptr);
    // Only the addresses matter: they stand for scene objects, and the ad recognises a click by
    // the pointer registered with it.
    int headline = 0, body = 0, other = 0;
    EXPECT_TRUE(ad->RegisterHeadlineTextSceneObject(&headline));
    EXPECT_TRUE(ad->RegisterBodyTextSceneObject(&body));
    EXPECT_FALSE(ad->RegisterIconImageSceneObject(nullptr));
    // An object that was never registered is refused, and the frame after it shows that no event
    // was queued either.
    EXPECT_FALSE(ad->PerformClick(&other));
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ad->PerformClick(&body));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"clicked", "opening", "closed"}));

    // The click listeners belong to the loader and not to the ad, so the ad still accepts a click
    // but the log stays at its three entries.
    loader.reset();
    EXPECT_TRUE(ad->PerformClick(&headline)) << "the ad outlives its loader";
    Frame();
    EXPECT_EQ(log.size(), 3u) << "but a dropped loader reports nothing";
}

TEST_F(AdNetworksTest, KorvoLoaderWithoutTheNativeFormatFailsItsLoad) {
    // Without ForNativeAd the request itself is invalid, so the error arrives within a frame,
    // without the wait for a load delay.
    auto loader = korvo::AdLoader::Builder(korvo::test_ids::kNative).Build();
    std::vector<korvo::ErrorCode> failures;
    loader->OnAdFailedToLoad.Add([&](const korvo::LoadAdError& e) { failures.push_back(e.code); });
    loader->LoadAd({});
    Frame();
    EXPECT_EQ(failures, std::vector<korvo::ErrorCode>{korvo::ErrorCode::InvalidRequest});
}

class KorvoAppOpenTest : public AdNetworksTest {
protected:
    // Returns the loaded ad with its events already logged, or null when there was no fill. The
    // callback writes to a local variable by reference, so the load has to finish within the
    // one-second advance; a test that sets a longer delay must not use this helper as it stands.
    std::shared_ptr<korvo::AppOpenAd> LoadAppOpen() {
        std::shared_ptr<korvo::AppOpenAd> held;
        korvo::AppOpenAd::Load(korvo::test_ids::kAppOpen, korvo::ScreenOrientation::Portrait, {},
                               [&](std::shared_ptr<korvo::AppOpenAd> ad, const korvo::LoadAdError*) { held = ad; });
        Advance(1);
        if (held) Watch(*held);
        return held;
    }
    // Has to run before Show, or the first notifications would be missed. The listeners capture
    // the fixture, which outlives the ad held in a test body.
    void Watch(korvo::AppOpenAd& ad) {
        ad.OnAdDidPresentFullScreenContent.Add([this] { log.push_back("presented"); });
        ad.OnAdDidRecordImpression.Add([this] { log.push_back("impression"); });
        // The expected text "paid USD 0" relies on the value being an integer, as to_string would
        // write a floating-point zero as 0.000000.
        ad.OnPaidEvent.Add([this](const korvo::AdValue& v) { log.push_back("paid " + v.currencyCode + " " + std::to_string(v.value)); });
        ad.OnAdDidDismissFullScreenContent.Add([this] { log.push_back("dismissed"); });
        ad.OnAdFailedToPresentFullScreenContent.Add([this](const korvo::AdError& e) { log.push_back("failed: " + e.GetMessage()); });
    }
    std::vector<std::string> log;
};

TEST_F(KorvoAppOpenTest, PresentsOnceWithItsNotificationsInOrder) {
    auto ad = LoadAppOpen();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    Frame();
    ASSERT_NE(Stage::Current(), nullptr);
    EXPECT_EQ(Stage::Current()->format, adsandbox::Format::AppOpen);
    EXPECT_TRUE(Stage::Current()->closable);
    Stage::Close();
    Frame();
    // An ad can be presented once. The second Show reports a failure through the same listeners
    // and adds no second "presented".
    ad->Show();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"presented", "impression", "paid USD 0", "dismissed",
                                             "failed: The ad is not ready to be shown."}));
}

TEST_F(KorvoAppOpenTest, FailureToPresentIsReported) {
    // Only the show fails here; the load still fills, so the ad is not null. The log must hold the
    // failure alone, with no impression or payment before it.
    adsandbox::BehaviourOf("Korvo").For(adsandbox::Format::AppOpen).show = adsandbox::ShowOutcome::Fails;
    auto ad = LoadAppOpen();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    Frame();
    EXPECT_EQ(Stage::Current(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"failed: The ad could not be shown."});
}

TEST_F(KorvoAppOpenTest, NoFillHandsBackTheErrorAndNoAd) {
    adsandbox::BehaviourOf("Korvo").For(adsandbox::Format::AppOpen).fill = false;
    EXPECT_EQ(LoadAppOpen(), nullptr);
}

}  // namespace

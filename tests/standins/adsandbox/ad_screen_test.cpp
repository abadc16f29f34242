// The ad screen over the game: a full-screen ad takes every press until its close button is used, a
// rewarded video shows its countdown, and banners sit at their anchors across scene loads.
#include "standins/adsandbox/ad_screen.h"

#include "engine/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/engine_link.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/banner_view.h"
#include "standins/korvo/interstitial_ad.h"
#include "standins/korvo/mobile_ads.h"
#include "standins/korvo/rewarded_ad.h"
#include "standins/korvo/test_ids.h"
#include "standins/zephra/advertisement.h"

namespace ui::testing {
namespace {

// Drives fake ads through the real UI: a load waits in time, Show puts the ad on the stage, and
// the next step builds or updates the AdScreen objects that the tests read by path. A button
// stretched over the whole canvas counts the taps that reach the game, so gameTaps tells whether
// an ad took a press. The networks, stage and behaviour are static state, so they are reset both
// before and after each test.
class AdScreenTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        ResetNetworks();
        Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                   {"name": "Play", "rect": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
        Get<Button>("Canvas/Play").onClick.AddListener([this] { ++gameTaps; });
    }
    void TearDown() override {
        ResetNetworks();
        UiTest::TearDown();
    }
    static void ResetNetworks() {
        korvo::MobileAds::Shutdown();
        zephra::Advertisement::Shutdown();
        adsandbox::Stage::Clear();
        adsandbox::ResetBehaviour();
        adsandbox::LinkToEngineClock();
    }
    void TapMiddle() {
        // The centre of the 1080 by 1920 reference screen; the step after it lets the press be
        // handled before a test reads the count.
        PointerInput::Tap(Screen({540, 960}));
        Step(1);
    }
    static std::string TextAt(std::string_view path) { return Get<Text>(path).text; }

    int gameTaps = 0;
};

TEST_F(AdScreenTest, FullScreenAdTakesEveryPressUntilItsCloseButtonIsUsed) {
    korvo::InterstitialAd ad(korvo::test_ids::kInterstitial);
    int closed = 0;
    ad.OnAdClosed.Add([&] { ++closed; });
    ad.LoadAd({});
    Run(1);
    // This tap shows that the button does receive presses, so the unchanged count under the ad
    // means something.
    TapMiddle();
    EXPECT_EQ(gameTaps, 1);
    EXPECT_EQ(adsandbox::AdScreen::Root(), nullptr) << "nothing built before an ad needs it";

    ad.Show();
    Step(1);
    ASSERT_NE(adsandbox::AdScreen::Root(), nullptr);
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/Card/Title"), "Test Ad");
    // The bytes C2 B7 are the middle dot in UTF-8, and the space after them ends the hex escape.
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/Card/Subtitle"), "Korvo \xC2\xB7 Interstitial");
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/CloseBtn/Label"), "Close");
    TapMiddle();
    EXPECT_EQ(gameTaps, 1) << "the ad covers the game";

    PointerInput::Tap(CenterOf("AdScreen/FullScreenAd/CloseBtn"));
    Step(2);
    EXPECT_EQ(closed, 1);
    // The ad's objects stay in the tree after closing and are only hidden, so Find still succeeds
    // here.
    EXPECT_FALSE(Find("AdScreen/FullScreenAd").isShown());
    TapMiddle();
    EXPECT_EQ(gameTaps, 2);
}

TEST_F(AdScreenTest, RewardedVideoCountsDownThenOffersItsCloseButton) {
    adsandbox::BehaviourOf("Korvo").rewardedSeconds = 5;
    korvo::RewardedAd ad(korvo::test_ids::kRewarded);
    ad.LoadAd({});
    Run(1);
    ad.Show();
    Step(1);
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/Card/Countdown"), "Reward in 5 s");
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/CloseBtn/Label"), "Close, no reward");
    // About 3.5 of the 5 seconds remain after this, and the label reads 4: the countdown rounds
    // up. The next 4 seconds take it past the end.
    Run(1.5f);
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/Card/Countdown"), "Reward in 4 s");
    Run(4);
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/Card/Countdown"), "Reward earned");
    EXPECT_EQ(TextAt("AdScreen/FullScreenAd/CloseBtn/Label"), "Close");
}

TEST_F(AdScreenTest, BannerSitsAtItsAnchorAndStaysAcrossSceneLoads) {
    auto size = korvo::AdSize::CurrentOrientationAnchoredAdaptive(korvo::AdSize::FullWidth);
    korvo::BannerView banner(korvo::test_ids::kBanner, size, korvo::AdPosition::Bottom);
    banner.LoadAd({});
    banner.Show();
    Run(1);
    engine::SceneObject& slot = Find("AdScreen/Banners/Banner");
    ASSERT_TRUE(slot.isShown());
    const engine::Rect r = slot.WorldRect();
    const engine::Rect screen = Find("AdScreen").WorldRect();
    EXPECT_FLOAT_EQ(r.y + r.h, screen.y + screen.h) << "on the bottom edge";
    EXPECT_FLOAT_EQ(r.w, 1080);
    EXPECT_EQ(TextAt("AdScreen/Banners/Banner/Label"), "Test Ad \xC2\xB7 Korvo banner");
    TapMiddle();
    EXPECT_EQ(gameTaps, 1) << "a banner leaves the rest of the screen to the game";

    // Does what a scene change does to the objects of the old scene. The reference slot is used
    // again below, so the banner's own object has to survive this as well as the root.
    engine::World::Get().DestroySceneObjects();
    Step(1);
    EXPECT_NE(adsandbox::AdScreen::Root(), nullptr);
    banner.Hide();
    Step(1);
    EXPECT_FALSE(slot.isShown());
}

}  // namespace
}  // namespace ui::testing

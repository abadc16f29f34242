// The three menu screens as a player sees them on a fresh game, headless at the reference size: the main
// menu (also under the store's purchase sheet), mode selection (an open card, a coin card, a video card; the not-enough-coins and no-video panels;
// the loading bar) and character selection. Each frame is compared with its stored expectation in
// tests/assets/expected/Menu*.cells, the mean colour of 16 px cells.
//
// After an intended change of the art or of a scene, refresh the expectations with
//   STYLEDUEL_UPDATE_EXPECTED=1 build/styleduel_tests --gtest_filter='*MenuScreens*'
// then look at build/test-output/Menu*.png before committing the new cells files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "menu_fixture.h"
#include "support/case_name.h"
#include "support/stored_look.h"

namespace {


constexpr int kCell = 16;
constexpr int kTolerance = 16;  // as the outfit preview: a pixel's shift stays under, a wrong layer does not

struct ShotCase {
    const char* name;
    const char* scene;
    std::function<void(MenuTest&)> arrange;  // what the player did before the shot
};

class MenuScreens : public MenuTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        media_ = engine::MediaStack::Offscreen({1080, 1920});
        ASSERT_NE(media_, nullptr);
        for (const char* scene : {"FashionStyle", "IndianStyle", "RedCarpetStyle"}) StubScene(scene);
    }
};

// The menu as it is before the promotions: the daily reward window closed, and the promotion frame and
// icons (their own screenshots keep them) left out, so a new promoted game does not change this picture.
void CloseDailyReward(MenuTest&) {
    MenuTest::Frames(1);
    if (MenuTest::Shown("Canvas/DailyRewardSpot/DailyRewards/Window"))
        MenuTest::Tap("Canvas/DailyRewardSpot/DailyRewards/Window/Card/CloseWindow");
    for (const char* promotion : {"Canvas/Menu/PromoFrame", "Canvas/Menu/PromotionSpot"})
        if (engine::SceneObject* o = MenuTest::FindObject(promotion)) o->SetShown(false);
}

TEST_P(MenuScreens, LookAsStored) {
    const ShotCase& c = GetParam();
    Open(c.scene);
    if (c.arrange) c.arrange(*this);
    Frames(1);
    const std::string base = "Menu" + support::CaseName(c.name);
    auto& renderer = media_->renderer();
    testing_support::ExpectLooksAsStored(
        renderer.ReadPixels(),
        {c.name, std::filesystem::path(STYLEDUEL_EXPECTED_DIR) / (base + ".cells"),
         std::filesystem::path(STYLEDUEL_TEST_OUTPUT_DIR) / (base + ".png"), kCell, kTolerance},
        [&](const std::filesystem::path& picture) { engine::SaveScreenshot(renderer, picture); });
}

INSTANTIATE_TEST_SUITE_P(
    Shots, MenuScreens,
    ::testing::Values(
        ShotCase{"main menu", "MyMainMenu", CloseDailyReward},
        ShotCase{"main menu music off", "MyMainMenu",
                 [](MenuTest& t) {
                     CloseDailyReward(t);
                     MenuTest::Tap("Canvas/Menu/Music");
                 }},
        ShotCase{"main menu reset question", "MyMainMenu",
                 [](MenuTest& t) {
                     CloseDailyReward(t);
                     MenuTest::Tap("Canvas/Menu/Links/ResetProgress");
                 }},
        ShotCase{"main menu purchase sheet", "MyMainMenu",
                 [](MenuTest& t) {
                     CloseDailyReward(t);
                     MenuTest::Tap("Canvas/Menu/NoAds");
                 }},
        ShotCase{"modes open coin and video", "ModeSelection", nullptr},
        ShotCase{"modes not enough coins", "ModeSelection",
                 [](MenuTest&) {
                     core::SaveData::Instance().Coins = 100;
                     MenuTest::Tap("Canvas/Modes/Indian");
                 }},
        ShotCase{"modes no video", "ModeSelection", [](MenuTest&) { MenuTest::Tap("Canvas/Modes/RedCarpet"); }},
        ShotCase{"modes loading bar", "ModeSelection",
                 [](MenuTest&) {
                     MenuTest::Tap("Canvas/Modes/Fashion");
                     MenuTest::Seconds(1);
                 }},
        ShotCase{"characters", "MyPlayerSelection", nullptr}),
    support::ByName{});

}  // namespace

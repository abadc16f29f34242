// Headless pictures of the level screens as a player sees them - level selection (both pages and the
// unlock dialog), a level being played, and the completion, failure and game-complete panels - compared
// with stored expectations in tests/levels/expected (the mean colour of 16 px cells of a 540x960 frame).
//
// After an intended change of a level scene or of the art, refresh the expectations with
//   STYLEDUEL_UPDATE_EXPECTED=1 build/styleduel_tests --gtest_filter='*LevelScreens*'
// then look at build/test-output/levels/*.png before committing the new cells files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "level_scene_fixture.h"
#include "levels/game_controller.h"
#include "levels/level_selection.h"
#include "support/stored_look.h"

namespace {

constexpr int kCell = 16;
constexpr int kTolerance = 16;  // as for the outfit preview: noise stays below, a panel or sprite out of place does not

const std::filesystem::path kExpected =
    std::filesystem::path(STYLEDUEL_EXPECTED_DIR).parent_path().parent_path() / "levels" / "expected";
const std::filesystem::path kOutput = std::filesystem::path(STYLEDUEL_TEST_OUTPUT_DIR) / "levels";

struct Shot {
    const char* name;
    std::function<void(LevelSceneTest&)> show;
};

class LevelScreens : public OffscreenSceneTest, public ::testing::WithParamInterface<Shot> {
public:
    void OpenSelection(int unlocked) {
        Open("MyLevelSelection", [&](core::SaveData& s) {
            s.LevelsUnlocked = unlocked;
            s.Coins = 2000;
        });
    }
    void OpenLevel(int level) {
        core::SaveData::Instance() = core::SaveData();
        core::SaveData::Instance().LevelsUnlocked = level + 1;
        flow::GameManager::Instance().Initialized = true;
        flow::GameManager::Instance().selectedLevel = level;
        flow::GameManager::Instance().selectedPlayer = 1;
        ASSERT_TRUE(engine::SceneManager::LoadNow("MyGamePlay"));
        Step(1);
        if (At("Canvas/Instruction").isShown()) Tap("Canvas/Instruction/Card/Start");
    }
    static levels::Tarn_GameController& Controller() { return Get<levels::Tarn_GameController>("GameController"); }
    static levels::Tarn_LevelSelection& Selection() { return Get<levels::Tarn_LevelSelection>("LevelSelection"); }

protected:
};

TEST_P(LevelScreens, LookAsStored) {
    const Shot& shot = GetParam();
    shot.show(*this);
    Step(1);
    auto& renderer = media_->renderer();
    testing_support::ExpectLooksAsStored(
        renderer.ReadPixels(),
        {shot.name, kExpected / (std::string(shot.name) + ".cells"), kOutput / (std::string(shot.name) + ".png"), kCell,
         kTolerance},
        [&](const std::filesystem::path& picture) { engine::SaveScreenshot(renderer, picture); });
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LevelScreens,
    ::testing::Values(
        Shot{"LevelSelectionLevels", [](LevelSceneTest& t) { static_cast<LevelScreens&>(t).OpenSelection(3); }},
        Shot{"LevelSelectionEvents",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenSelection(3);
                 LevelScreens::Selection().SpecialEvents();
             }},
        Shot{"UnlockDialog",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenSelection(3);
                 LevelScreens::Selection().SpecialEvents();
                 LevelScreens::Selection().UnlockBtn(2);
             }},
        Shot{"LevelPlaying",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenLevel(5);
                 LevelSceneTest::Run(5);
             }},
        Shot{"LevelComplete",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenLevel(0);
                 LevelScreens::Controller().LevelComplete();
                 LevelSceneTest::Run(1.5f);
             }},
        Shot{"LevelFailed",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenLevel(2);
                 LevelScreens::Controller().totalMinutes = 0;
                 LevelScreens::Controller().totalSeconds = 1;
                 LevelSceneTest::Run(2.5f);
             }},
        Shot{"GameComplete",
             [](LevelSceneTest& t) {
                 static_cast<LevelScreens&>(t).OpenLevel(9);
                 LevelScreens::Controller().LevelComplete();
                 LevelSceneTest::Run(1.5f);
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

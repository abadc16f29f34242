// The load-once rule across screens, and the scene names screens open.
#include "flow/game_manager.h"

#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "flow/scenes.h"
#include "flow_fixture.h"

namespace {

// A screen that uses the save record, as every such screen starts.
class SaveUsingScreen : public engine::Component {
public:
    void Start() override { GameManager::LoadSaveOnce(); }
};
STYLEDUEL_TEST_COMPONENT(SaveUsingScreen) {}

int LoadsLogged() {
    int loads = 0;
    for (const auto& line : engine::LogLines())
        if (line.starts_with("Game Load Successful --> ") || line.starts_with("New Game Creation Successful --> ")) ++loads;
    return loads;
}

TEST(GameManagerState, StartsWithNothingLoadedOrChosen) {
    const GameManager fresh;
    EXPECT_FALSE(fresh.Initialized || fresh.stopPlaying || fresh.showStats);
    EXPECT_EQ(fresh.objectivesAchieved, 0);
    EXPECT_EQ(fresh.selectedPlayer, 0);
    EXPECT_EQ(fresh.selectedLevel, 0);
    EXPECT_EQ(fresh.totalKills, 0);
    EXPECT_EQ(fresh.selectedTexture, 0);
}

class LoadOnce : public FlowTest {};

TEST_F(LoadOnce, TheFirstScreenLoadsAndASecondScreenUsesTheHeldRecord) {
    SaveData::Instance().Coins = 900;
    Tarn_SaveLoad::SaveProgress();
    SaveData::Instance() = SaveData();
    engine::ClearLog();
    WriteScene("ScreenA", R"({"objects": [{"name": "A", "components": [{"type": "SaveUsingScreen"}]}]})");
    WriteScene("ScreenB", R"({"objects": [{"name": "B", "components": [{"type": "SaveUsingScreen"}]}]})");

    ASSERT_TRUE(engine::SceneManager::LoadNow("ScreenA"));
    Step(1);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(SaveData::Instance().Coins, 900);
    SaveData::Instance().Coins = 950;  // a change the first screen has not saved

    engine::SceneManager::LoadScene("ScreenB");
    Step(2);
    ASSERT_EQ(engine::SceneManager::ActiveScene(), "ScreenB");
    EXPECT_EQ(LoadsLogged(), 1);
    EXPECT_EQ(SaveData::Instance().Coins, 950) << "the second screen did not reload the file";
}

TEST_F(LoadOnce, OnAFreshFolderTheFirstScreenStartsANewGame) {
    GameManager::LoadSaveOnce();
    GameManager::LoadSaveOnce();
    EXPECT_EQ(LoadsLogged(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "SavedGame.json"));
}

TEST(Scenes, ValueNamesAreTheSceneNames) {
    const std::vector<std::pair<Scenes, const char*>> cases{
        {Scenes::MySplashScreen, "MySplashScreen"}, {Scenes::MyMainMenu, "MyMainMenu"},
        {Scenes::ModeSelection, "ModeSelection"},   {Scenes::MyPlayerSelection, "MyPlayerSelection"},
        {Scenes::MyLevelSelection, "MyLevelSelection"}, {Scenes::MyGamePlay, "MyGamePlay"},
        {Scenes::FashionStyle, "FashionStyle"},     {Scenes::IndianStyle, "IndianStyle"},
        {Scenes::RedCarpetStyle, "RedCarpetStyle"}};
    for (std::size_t value = 0; value < cases.size(); ++value) {
        EXPECT_EQ(static_cast<std::size_t>(cases[value].first), value);
        EXPECT_EQ(SceneName(cases[value].first), cases[value].second);
    }
}

}  // namespace

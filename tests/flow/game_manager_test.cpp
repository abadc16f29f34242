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
    // Each scene holding this component asks for the save as it starts. Whether anything is read
    // depends on Initialized in the GameManager singleton, which outlives the scene.
    void Start() override { flow::GameManager::LoadSaveOnce(); }
};
STYLEDUEL_TEST_COMPONENT(SaveUsingScreen) {}

// Counts a save that was read and a new game that was created alike, by their log prefixes. The
// log keeps lines from earlier work, so a test that saves or loads beforehand clears it first.
int LoadsLogged() {
    int loads = 0;
    for (const auto& line : engine::LogLines())
        if (line.starts_with("Game Load Successful --> ") || line.starts_with("New Game Creation Successful --> ")) ++loads;
    return loads;
}

TEST(GameManagerState, StartsWithNothingLoadedOrChosen) {
    const flow::GameManager fresh;
    EXPECT_FALSE(fresh.Initialized || fresh.stopPlaying || fresh.showStats);
    EXPECT_EQ(fresh.objectivesAchieved, 0);
    EXPECT_EQ(fresh.selectedPlayer, 0);
    EXPECT_EQ(fresh.selectedLevel, 0);
    EXPECT_EQ(fresh.totalKills, 0);
    EXPECT_EQ(fresh.selectedTexture, 0);
}

class LoadOnce : public FlowTest {};

TEST_F(LoadOnce, TheFirstScreenLoadsAndASecondScreenUsesTheHeldRecord) {
    core::SaveData::Instance().Coins = 900;
    core::Tarn_SaveLoad::SaveProgress();
    // Wipes the held record, so the 900 expected below can come only from the file.
    core::SaveData::Instance() = core::SaveData();
    engine::ClearLog();
    WriteScene("ScreenA", R"({"objects": [{"name": "A", "components": [{"type": "SaveUsingScreen"}]}]})");
    WriteScene("ScreenB", R"({"objects": [{"name": "B", "components": [{"type": "SaveUsingScreen"}]}]})");

    ASSERT_TRUE(engine::SceneManager::LoadNow("ScreenA"));
    Step(1);
    EXPECT_TRUE(flow::GameManager::Instance().Initialized);
    EXPECT_EQ(core::SaveData::Instance().Coins, 900);
    core::SaveData::Instance().Coins = 950;  // a change the first screen has not saved

    engine::SceneManager::LoadScene("ScreenB");
    Step(2);
    ASSERT_EQ(engine::SceneManager::ActiveScene(), "ScreenB");
    // A second load would raise this count to 2 and put the file's 900 back over the unsaved 950.
    EXPECT_EQ(LoadsLogged(), 1);
    EXPECT_EQ(core::SaveData::Instance().Coins, 950) << "the second screen did not reload the file";
}

TEST_F(LoadOnce, OnAFreshFolderTheFirstScreenStartsANewGame) {
    // With no save in the folder the first call creates a new game and writes its file; the second
    // finds the state already initialized and logs nothing more.
    flow::GameManager::LoadSaveOnce();
    flow::GameManager::LoadSaveOnce();
    EXPECT_EQ(LoadsLogged(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "SavedGame.json"));
}

TEST(Scenes, ValueNamesAreTheSceneNames) {
    const std::vector<std::pair<flow::Scenes, const char*>> cases{
        {flow::Scenes::MySplashScreen, "MySplashScreen"}, {flow::Scenes::MyMainMenu, "MyMainMenu"},
        {flow::Scenes::ModeSelection, "ModeSelection"},   {flow::Scenes::MyPlayerSelection, "MyPlayerSelection"},
        {flow::Scenes::MyLevelSelection, "MyLevelSelection"}, {flow::Scenes::MyGamePlay, "MyGamePlay"},
        {flow::Scenes::FashionStyle, "FashionStyle"},     {flow::Scenes::IndianStyle, "IndianStyle"},
        {flow::Scenes::RedCarpetStyle, "RedCarpetStyle"}};
    // The position in the table is the expected enum value, from 0 for MySplashScreen to 8 for
    // RedCarpetStyle. Reordering the enum therefore fails here even when the names still match.
    for (std::size_t value = 0; value < cases.size(); ++value) {
        EXPECT_EQ(static_cast<std::size_t>(cases[value].first), value);
        EXPECT_EQ(flow::SceneName(cases[value].first), cases[value].second);
    }
}

}  // namespace

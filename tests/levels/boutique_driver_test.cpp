// The boutique played through the driver from a fresh data folder: level 1 won by dragging each asked
// item onto its client, the completion panel, and the balance and unlocked count in the save file after
// the game has gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

namespace {

using nlohmann::json;

TEST(BoutiqueDriver, LevelOneWonByDraggingIsSavedAcrossARestart) {
    DrivenGame game({"--scene", "MyGamePlay", "--width", "270", "--height", "480"});
    ASSERT_TRUE(game.Ask({{"cmd", "step"}, {"frames", 2}})["ok"]);
    ASSERT_TRUE(game.Ask({{"cmd", "tap"}, {"path", "Canvas/Instruction/Card/Start"}})["ok"]);
    // Level 1 asks for the dress, the hair, then the shoes (rack cards 2, 1, 3), one client at a time.
    for (const char* card : {"Boutique/Rack/Card2", "Boutique/Rack/Card1", "Boutique/Rack/Card3"}) {
        game.Ask({{"cmd", "wait"}, {"seconds", 3}});
        const json dragged = game.Ask({{"cmd", "drag"}, {"path", card}, {"toPath", "Boutique/Clients/Client"}});
        ASSERT_TRUE(dragged["ok"]) << dragged.dump();
        EXPECT_EQ(dragged["hit"], card);
    }
    const json state = game.Ask({{"cmd", "game"}})["value"];
    EXPECT_EQ(state["totalKills"], 3);
    EXPECT_EQ(state["objectivesAchieved"], 3);
    game.Ask({{"cmd", "wait"}, {"seconds", 2}});
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/CompletePanel"}})["active"], true);
    const json save = game.Ask({{"cmd", "save"}})["value"];
    EXPECT_EQ(save["LevelsUnlocked"], 2);
    EXPECT_GT(save["Coins"].get<int>(), 2000);
    game.Ask({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
    const json file = json::parse(ReadFile(game.dataFolder() / "SavedGame.json"), nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["LevelsUnlocked"], 2);
    EXPECT_EQ(file["Coins"], save["Coins"]);
}

}  // namespace

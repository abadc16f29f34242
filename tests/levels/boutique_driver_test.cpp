// The boutique played through the driver from a fresh data folder, as a player would: character
// selection, level selection, level 1 with its instruction and tutorial, won by dragging each asked item onto its client, the
// completion panel, the reward doubled through the offer wall's video, the next level, that level lost
// by time, a retry; then the save file's coins and unlocked levels after a restart.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

namespace {

using nlohmann::json;

class BoutiqueDriver : public ::testing::Test {
protected:
    json Ask(DrivenGame& game, const json& command) {
        const json answer = game.Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    bool Active(DrivenGame& game, const std::string& path) {
        return game.Ask({{"cmd", "get"}, {"path", path}}).value("shown", false);
    }
    std::string Text(DrivenGame& game, const std::string& path) {
        return game.Ask({{"cmd", "get"}, {"path", path}, {"component", "Text"}, {"field", "text"}}).value("value", "");
    }
    json Save(DrivenGame& game) { return Ask(game, {{"cmd", "save"}})["value"]; }
    void Wait(DrivenGame& game, double seconds) { Ask(game, {{"cmd", "wait"}, {"seconds", seconds}}); }
};

TEST_F(BoutiqueDriver, APlayThroughOfTwoLevelsIsKeptAcrossARestart) {
    TempDataFolder data;
    const std::vector<std::string> size = {"--data-dir", data.path().string(), "--width", "270", "--height", "480"};
    auto args = [&](const char* scene) {
        std::vector<std::string> all = {"--scene", scene};
        all.insert(all.end(), size.begin(), size.end());
        return all;
    };
    int coinsAfterDouble = 0;
    {
        DrivenGame game(args("MyPlayerSelection"));
        Ask(game, {{"cmd", "step"}, {"frames", 2}});
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/Characters/Viewport/Content/Mia"}});
        Wait(game, 5);
        ASSERT_EQ(Ask(game, {{"cmd", "step"}, {"frames", 1}})["scene"], "MyLevelSelection");
        EXPECT_EQ(Text(game, "Canvas/NormalPage/Stylist/Caption"), "Mia is ready to open the boutique!");
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/NormalPage/Grid/Level01/Button"}});
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/Play"}});
        Wait(game, 0.5);
        ASSERT_EQ(Ask(game, {{"cmd", "step"}, {"frames", 1}})["scene"], "MyGamePlay");

        // Level 1: the instruction, then the tutorial with the first client.
        ASSERT_TRUE(Active(game, "Canvas/Instruction"));
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/Instruction/Card/Start"}});
        Wait(game, 1.5);
        EXPECT_TRUE(Active(game, "Canvas/Tutorial/MsgPanel/Step1"));
        // A wrong kind of item is handed back, serves no one and costs seconds and that client's perfect match.
        Ask(game, {{"cmd", "drag"}, {"path", "Boutique/Rack/Card3"}, {"toPath", "Boutique/Clients/Client"}});
        EXPECT_EQ(Text(game, "Canvas/ServedPlate/Served"), "0 / 3");
        EXPECT_EQ(Text(game, "Canvas/Toast"), "Not that one! -3 s");
        // The dress, the hair, then the shoes, one client after another.
        for (const char* card : {"Boutique/Rack/Card2", "Boutique/Rack/Card1", "Boutique/Rack/Card3"}) {
            const json dragged = Ask(game, {{"cmd", "drag"}, {"path", card}, {"toPath", "Boutique/Clients/Client"}});
            EXPECT_EQ(dragged["hit"], card);
            Wait(game, 4);  // she shows her new look, walks out, and the next client walks in
        }
        EXPECT_FALSE(Active(game, "Canvas/Tutorial/MsgPanel/Step1")) << "the first serve acknowledged the first step";
        const json state = Ask(game, {{"cmd", "game"}})["value"];
        EXPECT_EQ(state["totalKills"], 3);
        EXPECT_EQ(state["objectivesAchieved"], 2);
        ASSERT_TRUE(Active(game, "Canvas/CompletePanel"));
        const int shown = std::stoi(Text(game, "Canvas/CompletePanel/Card/Reward/Coins"));
        const int coins = Save(game)["Coins"];
        EXPECT_EQ(coins, 2000 + shown);
        EXPECT_EQ(Save(game)["LevelsUnlocked"], 2);

        // The offer wall's video doubles the reward.
        ASSERT_TRUE(Active(game, "Canvas/CompletePanel/Card/DoubleOffer"));
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/CompletePanel/Card/DoubleOffer/Offer/Watch"}});
        Ask(game, {{"cmd", "step"}, {"frames", 2}});
        ASSERT_EQ(Ask(game, {{"cmd", "ad"}})["ad"].value("format", ""), "rewarded");
        Ask(game, {{"cmd", "ad"}, {"action", "complete"}});
        Ask(game, {{"cmd", "ad"}, {"action", "close"}});
        Wait(game, 1);
        EXPECT_EQ(Text(game, "Canvas/CompletePanel/Card/Reward/Coins"), std::to_string(2 * shown));
        coinsAfterDouble = Save(game)["Coins"];
        EXPECT_EQ(coinsAfterDouble, coins + shown);
        EXPECT_FALSE(Active(game, "Canvas/CompletePanel/Card/DoubleOffer/Offer")) << "an offer is taken once";
        EXPECT_EQ(Text(game, "Canvas/CompletePanel/Card/DoubleOffer/Doubled/Label"), "Coins doubled!")
            << "its place says what it paid rather than standing empty";

        // Level 2, left to run out of time.
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/CompletePanel/Card/Next"}});
        Wait(game, 1.5);
        EXPECT_EQ(Text(game, "Canvas/LevelPlate/Number"), "2");
        EXPECT_EQ(Text(game, "Canvas/TimerPlate/Time"), "01 : 20");
        Wait(game, 81);
        ASSERT_TRUE(Active(game, "Canvas/FailPanel"));
        EXPECT_EQ(Text(game, "Canvas/TimerPlate/Time"), "00 : 00");
        const int afterFailure = Save(game)["Coins"];
        EXPECT_EQ(afterFailure, coinsAfterDouble + 10) << "the lose reward and no time bonus";
        coinsAfterDouble = afterFailure;

        // Retry plays level 2 again from its full time.
        Ask(game, {{"cmd", "tap"}, {"path", "Canvas/FailPanel/Card/Retry"}});
        Wait(game, 1.5);
        EXPECT_EQ(Text(game, "Canvas/LevelPlate/Number"), "2");
        EXPECT_FALSE(Active(game, "Canvas/FailPanel"));
        Ask(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Wait(), 0);
    }
    DrivenGame again(args("MyLevelSelection"));
    Ask(again, {{"cmd", "step"}, {"frames", 1}});
    const json save = Save(again);
    EXPECT_EQ(save["Coins"], coinsAfterDouble);
    EXPECT_EQ(save["LevelsUnlocked"], 2);
    EXPECT_TRUE(Ask(again, {{"cmd", "get"}, {"path", "Canvas/NormalPage/Grid/Level02/Button"}, {"component", "Button"},
                            {"field", "interactable"}})["value"]);
    // Level 1 was won with one wrong drop and most of its time left: two stars, on its button after the restart.
    EXPECT_EQ(save["LevelStars"], json::array({2}));
    EXPECT_TRUE(Active(again, "Canvas/NormalPage/Grid/Level01/Button/Stars"));
    EXPECT_FALSE(Active(again, "Canvas/NormalPage/Grid/Level02/Button/Stars")) << "not yet won";
    Ask(again, {{"cmd", "quit"}});
}

}  // namespace

// A level win killed at random moments from the moment it is won: the coins it pays and the next
// level's unlock are in the file together, or neither is.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_load.h"
#include "level_scene_fixture.h"
#include "levels/game_controller.h"
#include "support/kill_sweep.h"

namespace {

using nlohmann::json;

class LevelWinKills : public LevelSceneTest {};

TEST_F(LevelWinKills, AKilledWinKeepsItsCoinsAndTheUnlockTogetherOrNeither) {
    constexpr int kBalance = 1000;
    Open("MyGamePlay", [](core::SaveData& s) {
        s.Coins = kBalance;
        s.LevelsUnlocked = 1;
    });
    auto& controller = Get<levels::Tarn_GameController>("GameController");
    controller.gameplay_Level_Props[0].winReward = 100;

    core::Tarn_SaveLoad::SaveProgress();
    const std::string before = ReadFile(core::Tarn_SaveLoad::FilePath());
    KillSweep sweep;
    sweep.reset = [&] {
        core::SaveData::Instance().Coins = kBalance;
        core::SaveData::Instance().LevelsUnlocked = 1;
        WriteFile(core::Tarn_SaveLoad::FilePath(), before);  // plainly: only the game's own writes need the disk
    };
    sweep.pay = [&] {
        controller.LevelComplete();  // what the level's own logic calls when the player wins
        Step(1);
    };
    sweep.check = [&](bool shown) {
        const json saved = json::parse(ReadFile(core::Tarn_SaveLoad::FilePath()), nullptr, false);
        EXPECT_FALSE(saved.is_discarded()) << "the save file was torn";
        const int coins = saved.value("Coins", -1), unlocked = saved.value("LevelsUnlocked", -1);
        const bool paid = coins > kBalance;
        if (shown) {
            EXPECT_TRUE(paid) << "the win was on screen";
        }
        EXPECT_EQ(unlocked, paid ? 2 : 1) << coins << " coins in the file";
        if (!paid) {
            EXPECT_EQ(coins, kBalance);
        }
        return paid;
    };
    const KillSweepCounts counts = RunKillSweep(sweep);
    std::printf("level win: %s\n", counts.Summary().c_str());
    EXPECT_EQ(counts.kills, sweep.kills);
}

}  // namespace

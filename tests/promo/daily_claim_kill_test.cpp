// The daily reward's claim killed at random moments from the tap on: its record (the preference store)
// and its coins (the save file) are two files, and the next start finds the day claimed and paid, or
// neither; never claimed without its coins, never shown and lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_data.h"
#include "core/save_load.h"
#include "flow/game_manager.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "promo/daily_rewards.h"
#include "promo/wall_clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "support/engine_fixture.h"
#include "support/kill_sweep.h"
#include "support/temp_data_folder.h"

namespace {

constexpr int kBalance = 2000;
constexpr const char* kClaim = "Canvas/DailyRewards/Window/Card/Claim";

class DailyClaimKills : public testing_support::EngineTest {
protected:
    void TearDown() override {
        promo::WallClock::Pin(std::nullopt);
        EngineTest::TearDown();
    }
    TempDataFolder folder;
};

// What the next start sees: the files read afresh, a payment left owing settled as the game does.
struct NextStart {
    bool claimed;
    int coins;
};
NextStart Restart() {
    storage::ReopenPreferences();
    core::SaveData::Instance() = core::SaveData();
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_TRUE(LogHasLineStartingWith("Game Load Successful")) << "the save file was torn";
    EXPECT_EQ(LogLinesContaining("Preferences unreadable"), 0u) << "the preference file was torn";
    const auto saved = nlohmann::json::parse(ReadFile(core::Tarn_SaveLoad::FilePath()), nullptr, false);
    EXPECT_EQ(saved.value("Coins", -1), core::SaveData::Instance().Coins) << "the balance shown is the file's";
    return {storage::Preferences().HasKey(promo::DailyRewards::kLastClaimDayKey), core::SaveData::Instance().Coins};
}

TEST_F(DailyClaimKills, AKilledClaimLeavesTheDayClaimedAndPaidOrNeither) {
    flow::GameManager::Instance() = flow::GameManager();
    promo::WallClock::Pin(promo::ParseLocalTime("2026-12-24 10:00:00"));
    ASSERT_TRUE(engine::SceneManager::LoadNow("DailyRewardsShowcase"));
    Step(2);  // the save is loaded and the panel opens on day 1
    auto* component = engine::World::Get().FindPath("Canvas/DailyRewards")->FindComponent<promo::DailyRewards>();
    const int reward = component->GetReward(1).reward;
    ASSERT_GT(reward, 0);
    const auto tapAt = ui::Canvas::ScreenCenterOf(*engine::World::Get().FindPath(kClaim));
    ASSERT_TRUE(tapAt);

    core::SaveData::Instance().Coins = kBalance;
    core::Tarn_SaveLoad::SaveProgress();
    const std::string before = ReadFile(core::Tarn_SaveLoad::FilePath());
    KillSweep sweep;
    sweep.reset = [&] {
        std::filesystem::remove(folder / "Preferences.json");
        storage::ReopenPreferences();
        core::SaveData::Instance() = core::SaveData();
        core::SaveData::Instance().Coins = kBalance;
        WriteFile(core::Tarn_SaveLoad::FilePath(), before);  // plainly: only the game's own writes need the disk
        engine::ClearLog();
    };
    sweep.pay = [&] {
        ui::PointerInput::Tap(*tapAt);
        Step(1);
    };
    sweep.check = [&](bool shown) {
        const NextStart start = Restart();
        if (shown) {
            EXPECT_TRUE(start.claimed) << "the reward was on screen";
        }
        EXPECT_EQ(start.coins, start.claimed ? kBalance + reward : kBalance)
            << (start.claimed ? "claimed" : "unclaimed");
        return start.claimed;
    };
    const KillSweepCounts counts = RunKillSweep(sweep);
    RecordProperty("kills", counts.Summary());
    std::printf("daily claim: %s\n", counts.Summary().c_str());
    EXPECT_EQ(counts.kills, sweep.kills);
}

}  // namespace

// The dress-up mode's payments killed at random moments from the tap on: the chest, a purchase with coins
// and a rewarded video's coins are in the save file whole (with the unlock a purchase buys) from the frame
// that shows them, or not at all; never torn, never shown and lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "standins/adsandbox/stage.h"
#include "style_mode_fixture.h"
#include "support/kill_sweep.h"

namespace {
using namespace style_fixture;
using nlohmann::json;

constexpr int kBalance = 2600;

class StylePaymentKills : public StyleModeTest<styles::FashionStyle> {
protected:
    // The file as the next start reads it; a torn file fails.
    json Saved() {
        const json saved = json::parse(ReadFile(core::Tarn_SaveLoad::FilePath()), nullptr, false);
        EXPECT_FALSE(saved.is_discarded()) << "the save file was torn";
        return saved;
    }
    // The held record and the file as they were before the tap (the file written plainly: a sweep makes
    // hundreds of these, and only the game's own writes need to reach the disk).
    void ResetBalance() {
        core::SaveData::Instance().Coins = kBalance;
        if (savedText_.empty()) {
            core::Tarn_SaveLoad::SaveProgress();
            savedText_ = ReadFile(core::Tarn_SaveLoad::FilePath());
        }
        WriteFile(core::Tarn_SaveLoad::FilePath(), savedText_);
    }
    std::string savedText_;
    // The file holds the balance plus `amount`, or the balance alone; true for the first.
    bool PaidOrNot(int amount, bool shown) {
        const int coins = Saved().value("Coins", -1);
        const bool paid = coins != kBalance;
        if (shown) {
            EXPECT_TRUE(paid) << "the payment was on screen";
        }
        if (paid) {
            EXPECT_EQ(coins, kBalance + amount);
        }
        return paid;
    }
    void Report(const char* what, const KillSweepCounts& counts, int kills) {
        std::printf("%s: %s\n", what, counts.Summary().c_str());
        EXPECT_EQ(counts.kills, kills);
    }
};

TEST_F(StylePaymentKills, TheChestIsInTheFileWholeFromTheFrameAfterItsTap) {
    auto& mode = BuildAndBegin();
    Tap("LongDress", 0);
    for (const char* category : {"Hairs", "Crown", "Shoes"}) Tap(category, 0);
    mode.DressingDone();
    AdsTest::Seconds(9);  // judged; the chest is up
    const int reward = mode.playerRank * 1000;
    KillSweep sweep;
    sweep.reset = [&] { ResetBalance(); };
    sweep.pay = [&] {
        mode.AddCoins();
        AdsTest::Frames(1);  // the counter starts counting on screen
    };
    sweep.check = [&](bool shown) { return PaidOrNot(reward, shown); };
    Report("chest", RunKillSweep(sweep), sweep.kills);
}

TEST_F(StylePaymentKills, APurchaseWithCoinsKeepsThePriceAndTheUnlockTogether) {
    Build();
    catalogue::ItemValues& entry = Lock("Crown", 7, false, 2500);
    Begin();
    KillSweep sweep;
    ASSERT_TRUE(entry.isLocked);
    core::SaveData::Instance().commonItems->crownUnlocked.at(7) = true;
    sweep.reset = [&] { ResetBalance(); };
    sweep.pay = [&] {
        Tap("Crown", 7);  // the category's list opens and the entry's button is pressed
        AdsTest::Frames(1);
    };
    sweep.check = [&](bool shown) {
        const json saved = Saved();
        const int coins = saved.value("Coins", -1);
        const bool locked = saved["commonItems"]["crownUnlocked"][7].get<bool>();
        const bool paid = coins != kBalance;
        if (shown) {
            EXPECT_TRUE(paid) << "the purchase was on screen";
        }
        EXPECT_EQ(locked, !paid) << coins << " coins in the file";
        if (paid) {
            EXPECT_EQ(coins, kBalance - 2500);
        }
        return paid;
    };
    Report("purchase with coins", RunKillSweep(sweep), sweep.kills);
}

TEST_F(StylePaymentKills, ARewardedVideosCoinsAreInTheFileOnceTheyShow) {
    ReadyManager();
    auto& mode = BuildAndBegin();
    mode.GetRewardedCoins();
    AdsTest::Frames(2);
    KillSweep sweep;
    sweep.reset = [&] { ResetBalance(); };
    sweep.pay = [&] {
        // The video runs to its end and the player closes it; the reward follows on the main loop.
        if (!adsandbox::Stage::Complete()) _exit(1);
        AdsTest::Frames(2);
        adsandbox::Stage::Close();
        while (core::SaveData::Instance().Coins == kBalance) AdsTest::Frames(1);
    };
    sweep.check = [&](bool shown) { return PaidOrNot(styles::StyleMode::kVideoCoins, shown); };
    Report("rewarded video coins", RunKillSweep(sweep), sweep.kills);
}

}  // namespace

// The save record's defaults, the eight-argument constructor the hash copy is built with, and the one held
// record the screens and the save store share.
#include "core/save_data.h"

#include <gtest/gtest.h>

#include "core/save_load.h"
#include "support/temp_data_folder.h"

namespace {

TEST(SaveData, ANewRecordHasTheStartingValues) {
    const core::SaveData r;
    EXPECT_EQ(r.Coins, 2000);
    EXPECT_EQ(r.LevelsUnlocked, 1);
    EXPECT_EQ(r.EventsUnlocked, 0);
    EXPECT_EQ(r.SelectedAvatar, 0);
    EXPECT_TRUE(r.isSound && r.isMusic && r.isVibration && r.isRightControls);
    EXPECT_FALSE(r.RemoveAds || r.purchasedEverything || r.ProfileCreated);
    EXPECT_TRUE(r.ProfileName.empty() && r.hashOfSaveData.empty());
    EXPECT_TRUE(r.Players->empty());
    EXPECT_EQ(*r.commonItems, core::CommonItems{});
    EXPECT_EQ(*r.fashionStyleItems, core::FashionStyleItems{});
    EXPECT_EQ(*r.indianStyleItems, core::IndianStyleItems{});
    EXPECT_EQ(*r.redCarpetStyleItems, core::RedCarpetStyleItems{});
    EXPECT_TRUE(core::PlayerProps().isLocked);
}

TEST(SaveData, EightArgumentConstructorSharesTheListsAndDefaultsTheRest) {
    core::SaveData source;
    source.LevelsUnlocked = 5;
    source.EventsUnlocked = 4;
    source.SelectedAvatar = 3;
    source.ProfileName = "Ava";
    source.ProfileCreated = true;
    source.isSound = source.isMusic = source.isVibration = source.isRightControls = false;
    source.hashOfSaveData = "old";
    source.Players->emplace_back(false);
    // Both flag combinations, so the two bool arguments cannot trade places unnoticed.
    for (const auto& [ads, everything] : {std::pair{true, false}, std::pair{false, true}}) {
        const core::SaveData copy(ads, 42, source.Players, source.commonItems, source.fashionStyleItems,
                            source.indianStyleItems, source.redCarpetStyleItems, everything);
        EXPECT_EQ(copy.RemoveAds, ads);
        EXPECT_EQ(copy.purchasedEverything, everything);
        EXPECT_EQ(copy.Coins, 42);
        EXPECT_EQ(copy.LevelsUnlocked, 1);
        EXPECT_EQ(copy.EventsUnlocked, 0);
        EXPECT_EQ(copy.SelectedAvatar, 0);
        EXPECT_EQ(copy.ProfileName, "");
        EXPECT_FALSE(copy.ProfileCreated);
        EXPECT_TRUE(copy.isSound && copy.isMusic && copy.isVibration && copy.isRightControls);
        EXPECT_EQ(copy.hashOfSaveData, "");
        // Shared, not copied: the copy holds the very lists and sub-records of the source.
        EXPECT_EQ(copy.Players.get(), source.Players.get());
        EXPECT_EQ(copy.commonItems.get(), source.commonItems.get());
        EXPECT_EQ(copy.fashionStyleItems.get(), source.fashionStyleItems.get());
        EXPECT_EQ(copy.indianStyleItems.get(), source.indianStyleItems.get());
        EXPECT_EQ(copy.redCarpetStyleItems.get(), source.redCarpetStyleItems.get());
    }
}

// The record every screen changes is the one the save store writes and fills: a screen that held a copy, or
// a new game that kept the old lists, would lose or mix progress.
TEST(SaveData, TheHeldRecordIsTheOneTheStoreSavesAndLoads) {
    TempDataFolder folder;
    core::SaveData::Instance().Coins = 77;
    core::SaveData::Instance().Players->emplace_back(false);
    const auto players = core::SaveData::Instance().Players;
    core::Tarn_SaveLoad::SaveProgress();
    EXPECT_NE(ReadFile(folder / "SavedGame.json").find("\"Coins\": 77"), std::string::npos);

    core::SaveData::Instance() = core::SaveData();  // a new game
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
    EXPECT_TRUE(core::SaveData::Instance().Players->empty());
    EXPECT_EQ(players->size(), 1u) << "the old game's list is not emptied under whoever still holds it";

    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().Coins, 77);
    EXPECT_EQ(*core::SaveData::Instance().Players, std::vector{core::PlayerProps(false)});
    core::SaveData::Instance() = core::SaveData();
}

}  // namespace

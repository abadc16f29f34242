// The save record's defaults and the eight-argument constructor the hash copy is built with.
#include "core/save_data.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveData, ANewRecordHasTheStartingValues) {
    const SaveData r;
    EXPECT_EQ(r.Coins, 2000);
    EXPECT_EQ(r.LevelsUnlocked, 1);
    EXPECT_EQ(r.EventsUnlocked, 0);
    EXPECT_EQ(r.SelectedAvatar, 0);
    EXPECT_TRUE(r.isSound && r.isMusic && r.isVibration && r.isRightControls);
    EXPECT_FALSE(r.RemoveAds || r.purchasedEverything || r.ProfileCreated);
    EXPECT_TRUE(r.ProfileName.empty() && r.hashOfSaveData.empty());
    EXPECT_TRUE(r.Players->empty());
    EXPECT_EQ(*r.commonItems, CommonItems{});
    EXPECT_EQ(*r.fashionStyleItems, FashionStyleItems{});
    EXPECT_EQ(*r.indianStyleItems, IndianStyleItems{});
    EXPECT_EQ(*r.redCarpetStyleItems, RedCarpetStyleItems{});
    EXPECT_TRUE(PlayerProps().isLocked);
}

TEST(SaveData, EightArgumentConstructorSharesTheListsAndDefaultsTheRest) {
    SaveData source;
    source.LevelsUnlocked = 5;
    source.EventsUnlocked = 4;
    source.ProfileName = "Ava";
    source.isMusic = false;
    source.hashOfSaveData = "old";
    source.Players->emplace_back(false);
    const SaveData copy(true, 42, source.Players, source.commonItems, source.fashionStyleItems,
                        source.indianStyleItems, source.redCarpetStyleItems, true);
    EXPECT_EQ(copy.LevelsUnlocked, 1);
    EXPECT_EQ(copy.EventsUnlocked, 0);
    EXPECT_EQ(copy.ProfileName, "");
    EXPECT_TRUE(copy.isMusic);
    EXPECT_EQ(copy.hashOfSaveData, "");
    EXPECT_TRUE(copy.RemoveAds);
    EXPECT_TRUE(copy.purchasedEverything);
    EXPECT_EQ(copy.Coins, 42);
    // Shared, not copied: a change through the source shows in the copy.
    EXPECT_EQ(copy.Players.get(), source.Players.get());
    EXPECT_EQ(copy.commonItems.get(), source.commonItems.get());
    EXPECT_EQ(copy.redCarpetStyleItems.get(), source.redCarpetStyleItems.get());
    source.Players->emplace_back(true);
    EXPECT_EQ(copy.Players->size(), 2u);
}

TEST(SaveData, InstanceIsOneRecordForTheProcess) {
    SaveData::Instance().Coins = 77;
    EXPECT_EQ(&SaveData::Instance(), &SaveData::Instance());
    EXPECT_EQ(SaveData::Instance().Coins, 77);
    SaveData::Instance() = SaveData();
}

}  // namespace

// The three ways to unlock an entry in every mode - coins, a rewarded video, unlock-everything - and the
// video watched for coins: what the balance, the entry, the save file, the panels and the sounds show.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "standins/adsandbox/stage.h"
#include "style_mode_fixture.h"

namespace {
using namespace style_fixture;
using Strings = std::vector<std::string>;

// Locks chosen entries, tries to open them with coins, a video or the full unlock, and compares
// the balance, the entry and the save record afterwards. Lock comes between Build and Begin,
// because starting the mode copies the scene's locks into a new save; tests that need a video call
// ReadyManager before Build. A tap either pays, opens a panel or starts a video, and WatchToTheEnd
// then carries the video through to its reward. Sounds returns what has played since its last
// call, so a bare call drops the earlier sounds.
template <class Mode>
class Unlocks : public StyleModeTest<Mode> {
protected:
    // Plays the rewarded video on screen to its end and closes it; the reward arrives half a second on.
    static void WatchToTheEnd() {
        AdsTest::Frames(2);
        // A failed assertion returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(adsandbox::Stage::Complete()) << "no rewarded video on screen";
        // This second has to pass before Close, so that the reward comes while the video is still
        // open.
        AdsTest::Seconds(1);
        adsandbox::Stage::Close();
        AdsTest::Frames(2);
    }
};
TYPED_TEST_SUITE(Unlocks, AllModes, ModeNames);

TYPED_TEST(Unlocks, PayingTheExactPriceLeavesNothingAndPutsTheItemOnAfterThePurchaseSound) {
    auto& mode = this->Build();
    // A reference into the list, so later checks on it see what the mode changed.
    catalogue::ItemValues& entry = this->Lock("Crown", 7, false, 2500);
    this->Begin();
    // Price and balance are equal, the smallest balance that buys: 2500 - 2500 = 0. The next test
    // starts one coin short.
    core::SaveData::Instance().Coins = 2500;
    mode.SelectCategory(this->Row("Crown").button);
    // Drops the category button's click, which differs by mode, so that one list of sounds fits
    // them all.
    this->Sounds();
    entry.itemInfo->item_UI.itemBtn->onClick.Fire();

    EXPECT_EQ(core::SaveData::Instance().Coins, 0);
    EXPECT_EQ(this->SavedCoins(), 0);
    EXPECT_FALSE(entry.isLocked);
    EXPECT_FALSE(this->SavedList("Crown").at(7));
    EXPECT_FALSE(this->SavedFile()["commonItems"]["crownUnlocked"][7].template get<bool>());
    EXPECT_EQ(this->Rank("Crown"), 4);
    EXPECT_TRUE(this->Wears("Crown"));
    // The tap sounds first, then the purchase, then the entry going on with its own select and
    // task sounds.
    EXPECT_EQ(this->Sounds(), (Strings{"itemSelectSFX", "purchaseSFX", "itemSelectSFX", "taskSFX"}));
    EXPECT_FALSE(entry.itemInfo->item_UI.coinSlot->isShown()) << "the badge goes at the refresh";
    EXPECT_EQ(this->Screen().totalCoins->text, "0");
    EXPECT_FALSE(this->Screen().notEnoughPanel->isShown());
}

TYPED_TEST(Unlocks, TooFewCoinsShowsThePanelAndChangesNothing) {
    auto& mode = this->Build();
    catalogue::ItemValues& entry = this->Lock("Hairs", 9, false, 2500);
    this->Begin();
    core::SaveData::Instance().Coins = 2499;
    this->Sounds();
    this->Tap("Hairs", 9);
    EXPECT_TRUE(this->Screen().notEnoughPanel->isShown());
    EXPECT_EQ(core::SaveData::Instance().Coins, 2499);
    EXPECT_TRUE(entry.isLocked);
    EXPECT_TRUE(this->SavedList("Hairs").at(9));
    EXPECT_EQ(this->Rank("Hairs"), -1);
    EXPECT_FALSE(this->Wears("Hairs"));
    // A refused tap leaves rewardType on SelectionItem, and the coin video test below starts from
    // that state.
    EXPECT_EQ(mode.rewardType, catalogue::RewardType::SelectionItem);
    // The Indian category button plays no click, so there the entry's own sound is the only one.
    const Strings click = std::is_same_v<TypeParam, styles::IndianStyle> ? Strings{} : Strings{"itemClickSFX"};
    Strings expected = click;
    expected.push_back("itemSelectSFX");
    EXPECT_EQ(this->Sounds(), expected);
}

TYPED_TEST(Unlocks, AnEntryWithNoUnlockRuleOnlyRefreshes) {
    this->Build();
    // A price of 0 without the video flag does not make the entry free: it stays locked and no
    // panel opens.
    catalogue::ItemValues& entry = this->Lock("Shoes", 3, false, 0);
    this->Begin();
    this->Tap("Shoes", 3);
    EXPECT_TRUE(entry.isLocked);
    EXPECT_EQ(this->Rank("Shoes"), -1);
    EXPECT_FALSE(this->Screen().notEnoughPanel->isShown());
    EXPECT_FALSE(this->Screen().noVideoPanel->isShown());
}

TYPED_TEST(Unlocks, AVideoForCoinsAddsThreeThousandOnceAndHidesThePanels) {
    this->ReadyManager();
    auto& mode = this->Build();
    catalogue::ItemValues& entry = this->Lock("Shoes", 5, false, 4000);
    this->Begin();
    core::SaveData::Instance().Coins = 1500;
    this->Tap("Shoes", 5);
    ASSERT_TRUE(this->Screen().notEnoughPanel->isShown());

    // The refused tap left Shoes 5 as the selection, so this call must turn the reward to coins:
    // 1500 + 3000 = 4500, with the entry still locked. The second tap then pays 4000 and leaves
    // 500.
    mode.GetRewardedCoins();
    this->WatchToTheEnd();
    EXPECT_EQ(core::SaveData::Instance().Coins, 4500);
    EXPECT_EQ(this->SavedCoins(), 4500);
    EXPECT_EQ(this->Screen().totalCoins->text, "4500");
    EXPECT_FALSE(this->Screen().notEnoughPanel->isShown());
    EXPECT_FALSE(this->Screen().noVideoPanel->isShown());
    EXPECT_EQ(mode.rewardType, catalogue::RewardType::none);
    EXPECT_TRUE(entry.isLocked) << "the coins do not buy the entry by themselves";

    // Tapping again now pays for it.
    this->Tap("Shoes", 5);
    EXPECT_FALSE(entry.isLocked);
    EXPECT_EQ(core::SaveData::Instance().Coins, 500);
    EXPECT_TRUE(this->Wears("Shoes"));
}

TYPED_TEST(Unlocks, AVideoForAnEntryUnlocksAndPutsOnThatEntry) {
    this->ReadyManager();
    auto& mode = this->Build();
    // Both rules: the video wins and no coins are taken.
    catalogue::ItemValues& entry = this->Lock("Earrings", 8, true, 100);
    this->Begin();
    core::SaveData::Instance().Coins = 5000;
    this->Tap("Earrings", 8);
    EXPECT_TRUE(entry.isLocked) << "not before the video ends";
    EXPECT_EQ(this->Rank("Earrings"), -1);
    this->Sounds();
    this->WatchToTheEnd();
    // The entry goes on (its tap and task sounds), then the purchase sound closes the reward.
    EXPECT_EQ(this->Sounds(), (Strings{"itemSelectSFX", "taskSFX", "purchaseSFX"}));
    EXPECT_FALSE(entry.isLocked);
    EXPECT_FALSE(this->SavedList("Earrings").at(8));
    EXPECT_EQ(this->Rank("Earrings"), 5);
    EXPECT_TRUE(this->Wears("Earrings"));
    // Sprite 8 matches the tapped entry, so the reward went to that entry and not to the default
    // selection.
    EXPECT_EQ(this->PlayerImage("Earrings").sprite, (*this->Row("Earrings").worn)[8]);
    EXPECT_EQ(core::SaveData::Instance().Coins, 5000);
    EXPECT_EQ(mode.rewardType, catalogue::RewardType::none);
}

TYPED_TEST(Unlocks, NoVideoReadyShowsTheNoVideoPanel) {
    this->Build();  // no ads manager at all
    this->Lock("Purse", 2, true, 0);
    this->Begin();
    this->Tap("Purse", 2);
    EXPECT_TRUE(this->Screen().noVideoPanel->isShown());
    // Hidden again, so that the second check can only pass through GetRewardedCoins. Both
    // requests, for an entry and for coins, must end at this panel.
    this->Screen().noVideoPanel->SetShown(false);
    this->mode->GetRewardedCoins();
    EXPECT_TRUE(this->Screen().noVideoPanel->isShown());
}

TYPED_TEST(Unlocks, UnlockEverythingUnlocksInMemoryKeepsTheSaveListsAndHoldsAcrossVisits) {
    auto& mode = this->Build();
    this->Lock("Hairs", 4, false, 900);
    this->Lock("Crown", 1, true, 0);
    this->Begin();
    ASSERT_TRUE(this->Screen().unlockEverythingPanel->isShown());
    this->Sounds();
    mode.UnlockEverything();
    for (const CategoryRow& row : mode.Rows())
        for (const auto& entry : (*row.list)->itemValues) {
            EXPECT_FALSE(entry.isLocked) << row.name;
            EXPECT_FALSE(entry.itemInfo->item_UI.coinSlot->isShown()) << row.name;
            EXPECT_FALSE(entry.itemInfo->item_UI.videoBtn->isShown()) << row.name;
        }
    EXPECT_EQ(this->Sounds(), Strings{"purchaseSFX"});
    const nlohmann::json saved = this->SavedFile();
    EXPECT_TRUE(saved["purchasedEverything"].template get<bool>());
    // Unlocking everything also turns on RemoveAds, and both flags are in the file as soon as the
    // call returns.
    EXPECT_TRUE(saved["RemoveAds"].template get<bool>());
    EXPECT_TRUE(saved["commonItems"]["crownUnlocked"][1].template get<bool>()) << "save lists keep their flags";

    // The next visit shows everything unlocked again and no offer.
    engine::Engine::Reset();
    // A fresh scene has its own locks, so Hairs 4 is locked again below. The mode reference above
    // belongs to the scene before the reset, so the checks from here go through the fixture.
    this->Build();
    this->Lock("Hairs", 4, false, 900);
    this->Begin();
    EXPECT_FALSE(this->List("Hairs").itemValues[4].isLocked);
    // This scene does not lock Crown 1, but the save list still holds it as locked from the first
    // visit. Finding it unlocked shows that the purchase overrides the saved flag too.
    EXPECT_FALSE(this->List("Crown").itemValues[1].isLocked);
    EXPECT_TRUE(this->Row("Hairs").saveList(core::SaveData::Instance()).at(4));
    EXPECT_FALSE(this->Screen().unlockEverythingPanel->isShown());
}

TYPED_TEST(Unlocks, CoinRewardsStopAtTheTopOfThePurse) {
    this->ReadyManager();
    auto& mode = this->BuildAndBegin();
    // A reward of 3000 would run 2900 past the largest 32-bit value, so the sum has to be capped
    // and not wrap to a negative balance.
    core::SaveData::Instance().Coins = std::numeric_limits<std::int32_t>::max() - 100;
    mode.GetRewardedCoins();
    this->WatchToTheEnd();
    EXPECT_EQ(core::SaveData::Instance().Coins, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(this->SavedCoins(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace

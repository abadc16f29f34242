// The lock state of the lists against the save record when a mode starts: a new save takes the scene's
// defaults and keeps them, a longer save list is left as it is, everything-unlocked overrides in memory
// only, and the shared accessory lists carry an unlock across modes while each mode's own lists do not.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/time.h"
#include "style_mode_fixture.h"

namespace {
using namespace style_fixture;
using Flags = std::vector<bool>;

template <class Mode>
class SaveLists : public StyleModeTest<Mode> {};
TYPED_TEST_SUITE(SaveLists, AllModes, ModeNames);

TYPED_TEST(SaveLists, ANewSaveTakesTheSceneDefaultsAndWritesThem) {
    this->Build();
    this->Lock("Hairs", 2, false, 500);
    this->Lock("Hairs", 5, true, 0);
    this->Lock("Shoes", 9, false, 4000);
    ASSERT_TRUE(this->SavedList("Hairs").empty());
    this->Begin();

    const Flags hairs = {false, false, true, false, false, true, false, false, false, false};
    EXPECT_EQ(this->SavedList("Hairs"), hairs);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(this->List("Hairs").itemValues[i].isLocked, hairs[i]) << i;
    EXPECT_EQ(this->SavedList("Shoes").size(), 10u);
    EXPECT_TRUE(this->SavedList("Shoes")[9]);
    // Written at the end of the set-up, every list with it.
    const nlohmann::json saved = this->SavedFile();
    EXPECT_EQ(saved["commonItems"]["shoesUnlocked"].template get<Flags>(), this->SavedList("Shoes"));
    for (const CategoryRow& row : this->mode->Rows()) EXPECT_EQ(row.saveList(core::SaveData::Instance()).size(), 10u) << row.name;
    // The badges follow: a coin badge with its price, a video badge.
    const auto& entries = this->List("Hairs").itemValues;
    EXPECT_TRUE(entries[2].itemInfo->item_UI.coinSlot->isShown());
    EXPECT_EQ(entries[2].itemInfo->item_UI.unlockCoins->text, "500");
    EXPECT_TRUE(entries[5].itemInfo->item_UI.videoBtn->isShown());
    EXPECT_FALSE(entries[0].itemInfo->item_UI.videoBtn->isShown());
    EXPECT_EQ(this->mode->selectedIndex, 0);
    EXPECT_EQ(entries[0].itemInfo->item_UI.btnBG->color, this->mode->selectedColor);
}

// A screen that follows a paused one runs again, shows the balance, hides both result star rows, holds
// the complete button and starts with nothing worn.
TYPED_TEST(SaveLists, StartingResumesTimeAndSoundAndShowsAFreshScreen) {
    auto& mode = this->Build();
    engine::Time::SetTimeScale(0);
    engine::SoundOutput::SetPause(true);
    core::SaveData::Instance().Coins = 1234;
    this->Screen().completeBtn->SetInteractable(true);
    this->Begin();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::SoundOutput::pause());
    EXPECT_EQ(this->Screen().totalCoins->text, "1234");
    EXPECT_FALSE(this->Screen().completeBtn->interactable);
    for (const auto* stars : {&mode.playerStars, &mode.opponenStars})
        for (const styles::ObjectRef& star : *stars) EXPECT_FALSE(star->isShown());
    for (const CategoryRow& row : mode.Rows()) EXPECT_EQ(*row.rank, -1) << row.name;
}

TYPED_TEST(SaveLists, TheSavedFlagsWinOverTheSceneAndALongerSaveListStaysWhole) {
    this->Build({{"Crown", 4}});
    const Flags longer = {false, true, false, true, true, false, true};
    this->SavedList("Crown") = longer;
    this->Lock("Crown", 0, false, 100);  // the scene says locked, the save says unlocked
    this->Begin();
    EXPECT_EQ(this->SavedList("Crown"), longer);
    const auto& entries = this->List("Crown").itemValues;
    EXPECT_EQ((Flags{entries[0].isLocked, entries[1].isLocked, entries[2].isLocked, entries[3].isLocked}),
              (Flags{false, true, false, true}));
    EXPECT_EQ(this->SavedFile()["commonItems"]["crownUnlocked"].template get<Flags>(), longer);
}

TYPED_TEST(SaveLists, EverythingPurchasedShowsAllUnlockedButKeepsTheSaveLists) {
    core::SaveData::Instance().purchasedEverything = true;
    this->Build();
    this->Lock("Earrings", 3, false, 700);
    this->Lock("Shoes", 1, true, 0);
    this->Begin();
    for (const char* category : {"Earrings", "Shoes"})
        for (const auto& entry : this->List(category).itemValues) {
            EXPECT_FALSE(entry.isLocked);
            EXPECT_FALSE(entry.itemInfo->item_UI.coinSlot->isShown());
            EXPECT_FALSE(entry.itemInfo->item_UI.videoBtn->isShown());
        }
    EXPECT_TRUE(this->SavedList("Earrings")[3]);
    EXPECT_TRUE(this->SavedList("Shoes")[1]);
    EXPECT_FALSE(this->Screen().unlockEverythingPanel->isShown());
}

// A crown bought in one mode, then the other two visited in turn.
template <class Mode>
class SharedAccessories : public StyleModeTest<Mode> {
protected:
    template <class Other>
    bool CrownThreeLockedIn() {
        engine::Engine::Reset();
        ModeScene<Other> other;
        other.Build();
        other.Lock("Crown", 3, false, 800);
        other.Lock("LongDress", 2, false, 800);
        AdsTest::Frames(1);
        return other.List("Crown").itemValues[3].isLocked;
    }
};
TYPED_TEST_SUITE(SharedAccessories, AllModes, ModeNames);

TYPED_TEST(SharedAccessories, ACrownUnlockedInOneModeIsUnlockedInTheOtherTwo) {
    this->Build();
    this->Lock("Crown", 3, false, 800);
    this->Begin();
    core::SaveData::Instance().Coins = 800;
    this->Tap("Crown", 3);
    ASSERT_FALSE(this->List("Crown").itemValues[3].isLocked);
    EXPECT_FALSE(this->template CrownThreeLockedIn<styles::FashionStyle>());
    EXPECT_FALSE(this->template CrownThreeLockedIn<styles::IndianStyle>());
    EXPECT_FALSE(this->template CrownThreeLockedIn<styles::RedCarpetStyle>());
}

class OwnLists : public StyleModeTest<styles::RedCarpetStyle> {};

TEST_F(OwnLists, AShortDressUnlockedOnTheRedCarpetIsStillLockedInFashion) {
    Build();
    Lock("ShortDress", 2, false, 300);
    Begin();
    core::SaveData::Instance().Coins = 300;
    Tap("ShortDress", 2);
    ASSERT_FALSE(List("ShortDress").itemValues[2].isLocked);
    EXPECT_FALSE(core::SaveData::Instance().redCarpetStyleItems->shortDressUnlocked[2]);

    engine::Engine::Reset();
    ModeScene<styles::FashionStyle> fashion;
    fashion.Build();
    fashion.Lock("ShortDress", 2, false, 300);
    Frames(1);
    EXPECT_TRUE(fashion.List("ShortDress").itemValues[2].isLocked);
    EXPECT_TRUE(core::SaveData::Instance().fashionStyleItems->shortDressUnlocked[2]);
}

}  // namespace

// The daily reward panel of the real scene data on a pinned clock: it opens by itself on a day with a
// reward, a claim credits coins into the save file and says so, other units save without crediting, and
// the countdown runs every frame until the next reward.
#include "promo/daily_rewards_interface.h"

#include <gtest/gtest.h>

#include "core/payment_note.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "promo/wall_clock.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/temp_data_folder.h"

namespace {

using promo::DailyRewards;
using promo::WallClock;

class DailyRewardPanel : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manager is one instance for the whole process. A fresh one keeps an Initialized flag
        // set by an earlier test from passing for this test's own loading of the save.
        flow::GameManager::Instance() = flow::GameManager();
    }
    void TearDown() override {
        // The pinned time is shared by the whole process as well, and would otherwise carry over
        // into the next test.
        WallClock::Pin(std::nullopt);
        EngineTest::TearDown();
    }
    // The showcase scene at `when`, before its first frame.
    void Open(const char* when) {
        // Lets one test open the scene several times, as a later hour or another day. Claims
        // stored by the earlier opening are still found by the next one.
        engine::Engine::Reset();
        WallClock::Pin(promo::ParseLocalTime(when));
        ASSERT_TRUE(engine::SceneManager::LoadNow("DailyRewardsShowcase"));
        engine::SceneObject* object = engine::World::Get().FindPath("Canvas/DailyRewards");
        ASSERT_NE(object, nullptr);
        // Fetched anew at each opening, since the pointers from before belong to the scene just
        // dropped. They are handed out as members because the ASSERT macros need a function that
        // returns void.
        panel = object->FindComponent<promo::DailyRewardsInterface>();
        component = object->FindComponent<DailyRewards>();
        ASSERT_TRUE(panel && component);
    }
    // Takes a path below the panel's object. A path that leads nowhere counts as not shown, the
    // same as a hidden object.
    bool Shown(const char* path) const {
        const engine::SceneObject* o = engine::World::Get().FindPath(std::string("Canvas/DailyRewards/") + path);
        return o && o->isShownInTree();
    }
    std::string Text(const char* path) const {
        const engine::SceneObject* o = engine::World::Get().FindPath(std::string("Canvas/DailyRewards/") + path);
        const ui::Text* text = o ? o->FindComponent<ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    void ClaimAndCloseTheMessage() {
        panel->Claim();
        Step(1);
        panel->CloseReward();
        Step(1);
    }
    // In the order of the panel's entries, so index 0 is day 1 and index 6 is day 7.
    std::vector<promo::DailyRewardState> States() const {
        std::vector<promo::DailyRewardState> states;
        for (const auto& e : panel->dayEntries()) states.push_back(e->state);
        return states;
    }

    TempDataFolder folder;
    // Both pointers are null until Open has run, and hold only until the next Open.
    promo::DailyRewardsInterface* panel = nullptr;
    DailyRewards* component = nullptr;
};

TEST_F(DailyRewardPanel, OpensByItselfOnADayWithARewardAndLoadsTheSaveOnce) {
    Open("2026-12-24 10:00:00");
    // The scene is loaded here but no frame has run yet.
    EXPECT_FALSE(Shown("Window")) << "hidden until the reward component is ready";
    Step(1);
    EXPECT_TRUE(flow::GameManager::Instance().Initialized);
    EXPECT_TRUE(Shown("Window"));
    EXPECT_TRUE(Shown("Window/Card/Claim"));
    EXPECT_FALSE(Shown("Window/Card/Close"));
    EXPECT_EQ(Text("Window/Card/TimeDue"), "You can claim your reward!");
    ASSERT_EQ(panel->dayEntries().size(), 7u);
    EXPECT_EQ(States()[0], promo::DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(States()[6], promo::DailyRewardState::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(Text("Window/Card/Days/List/Day/DayName"), "Day 1");
}

TEST_F(DailyRewardPanel, ClaimingAHundredCoinsOnTwoThousandLeavesTwentyOneHundredInTheFile) {
    Open("2026-12-24 10:00:00");
    Step(1);
    ASSERT_EQ(core::SaveData::Instance().Coins, 2000);
    panel->Claim();
    Step(1);
    EXPECT_TRUE(Shown("Window/RewardPanel"));
    EXPECT_EQ(Text("Window/RewardPanel/Card/Message"), "You got 100 Coins!");
    EXPECT_EQ(panel->imageReward->sprite.path, "ui/coin.png");
    EXPECT_TRUE(panel->imageReward->enabled());
    EXPECT_EQ(Text("Window/Card/Coins/Amount"), "2100");
    EXPECT_EQ(core::SaveData::Instance().Coins, 2100);
    // With the balance in memory wiped, the 2100 below can only come from the file.
    core::SaveData::Instance().Coins = 0;
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().Coins, 2100) << "saved at once";
    EXPECT_EQ(States()[0], promo::DailyRewardState::CLAIMED);
}

// The claim used to be kept in memory when its record could not be written, and paid: every start found
// the day unclaimed and paid it again.
TEST_F(DailyRewardPanel, AClaimWhoseRecordCannotBeWrittenPaysNothingAndSaysSo) {
    // Both starts are on the same day: the first failed claim must leave nothing behind that the
    // second start would take for a claim or a debt.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Open("2026-12-24 10:00:00");
        Step(1);
        ASSERT_EQ(core::SaveData::Instance().Coins, 2000);
        {
            // The limit holds only inside this block, around the claim, so the frame and the
            // reload after it run with the files writable again.
            FileSizeLimit full(4);
            panel->Claim();
        }
        Step(1);
        EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
        EXPECT_FALSE(Shown("Window/RewardPanel"));
        EXPECT_TRUE(Shown("Window/Card/Claim")) << "the day can still be claimed once the store works";
        EXPECT_EQ(Text("Window/Card/TimeDue"), "Your reward could not be saved. Please try again.");
        EXPECT_TRUE(LogHasLineStartingWith("Daily rewards: the claim of day 1 could not be recorded"));
        // Plays the next start: the store is read again from its file, the record in memory is
        // replaced, and loading settles whatever is noted as owed. A balance still at 2000
        // therefore rules out a leftover note too.
        storage::ReopenPreferences();
        core::SaveData::Instance() = core::SaveData();
        core::Tarn_SaveLoad::LoadProgress();
        EXPECT_EQ(core::SaveData::Instance().Coins, 2000) << "nothing owed was noted";
    }
    // The panel of the second start is still open with day 1 unclaimed, so the same claim now goes
    // through: 2000 + 100.
    panel->Claim();
    Step(1);
    EXPECT_EQ(core::SaveData::Instance().Coins, 2100) << "claimed once the store works";
}

// A kill between the claim's record (the preference store) and its coins (the save file) used to leave
// the day claimed and unpaid. The start after such a kill pays what the note in the store says is owed.
TEST_F(DailyRewardPanel, AStartAfterAKillBetweenTheClaimAndItsCoinsPaysThemOnce) {
    Open("2026-12-24 10:00:00");
    Step(1);
    // Kept from before the claim, with the balance still at 2000.
    const std::string before = ReadFile(core::Tarn_SaveLoad::FilePath());
    panel->Claim();
    // A second store opened on the same file sees what is on the disk, not what the running store
    // holds in memory.
    ASSERT_TRUE(storage::PreferenceStore(storage::Preferences().File()).HasKey(DailyRewards::kLastClaimDayKey));
    // Killed before the coins reached the file: the save file as it was, the note still in the store.
    WriteFile(core::Tarn_SaveLoad::FilePath(), before);
    auto& prefs = storage::Preferences();
    // The claim above ran to its end, so the note is written again by hand. Its balance of 2000 is
    // the one in the save file just put back, and 100 is the amount still to pay.
    prefs.SetInt(payment_note::kBalanceKey, 2000);
    prefs.SetInt(payment_note::kAmountKey, 100);
    ASSERT_TRUE(prefs.Save());
    // The first start pays 2000 + 100 and removes the note. The second finds nothing owed and
    // stays at 2100, which is why the log has a single line for both.
    for (int start = 1; start <= 2; ++start) {
        storage::ReopenPreferences();
        core::SaveData::Instance() = core::SaveData();
        core::Tarn_SaveLoad::LoadProgress();
        EXPECT_EQ(core::SaveData::Instance().Coins, 2100) << "start " << start;
    }
    EXPECT_FALSE(storage::Preferences().HasKey(payment_note::kAmountKey));
    EXPECT_EQ(LogLinesContaining("Coins owed by an interrupted payment paid --> 100"), 1u);
}

TEST_F(DailyRewardPanel, ARewardInAnotherUnitIsShownAndSavedButCreditsNothing) {
    Open("2026-12-24 10:00:00");
    // Replaced before the first Step, so the panel draws these rewards and not the scene's own.
    component->rewards[0] = {"Gems", 5, {}};
    component->rewards[1] = {"Mystery Dress", 0, {}};
    Step(1);
    // The name serves as a marker: the claim should write it to the file, so after it is cleared
    // in memory, loading has to bring it back.
    core::SaveData::Instance().ProfileName = "kept by the save";
    panel->Claim();
    EXPECT_EQ(Text("Window/RewardPanel/Card/Message"), "You got 5 Gems!");
    EXPECT_FALSE(panel->imageReward->enabled()) << "a reward without a picture shows none, not a blank box";
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
    core::SaveData::Instance().ProfileName.clear();
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().ProfileName, "kept by the save") << "the record was saved";

    Open("2026-12-25 10:00:00");
    // Opening the scene again restored its own rewards, so day 2 is replaced once more. With an
    // amount of 0 the message leaves the number out.
    component->rewards[1] = {"Mystery Dress", 0, {}};
    Step(1);
    // Had the claim saved, this text would be in the file; loading brings back the earlier one
    // instead.
    core::SaveData::Instance().ProfileName = "not saved";
    panel->Claim();
    EXPECT_EQ(Text("Window/RewardPanel/Card/Message"), "You got Mystery Dress!");
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().ProfileName, "kept by the save") << "an amount below 1 saves nothing";
}

TEST_F(DailyRewardPanel, CoinRewardsNeverWrapTheBalance) {
    Open("2026-12-24 10:00:00");
    Step(1);
    // Ten below the largest value, so adding the 100 of day 1 would overflow. The balance has to
    // stop at the maximum, and only 10 are credited.
    core::SaveData::Instance().Coins = INT32_MAX - 10;
    panel->Claim();
    EXPECT_EQ(core::SaveData::Instance().Coins, INT32_MAX);
}

TEST_F(DailyRewardPanel, AfterTheClaimTheCountdownRunsEveryFrameUntilTheNextReward) {
    // Two seconds before midnight: the next reward comes with the change of date, not a full day
    // after the claim.
    Open("2026-12-24 23:59:58");
    Step(1);
    ClaimAndCloseTheMessage();
    EXPECT_TRUE(Shown("Window")) << "the showcase keeps the panel open";
    EXPECT_FALSE(Shown("Window/Card/Claim"));
    EXPECT_TRUE(Shown("Window/Card/Close"));
    const std::string first = Text("Window/Card/TimeDue");
    EXPECT_EQ(first, "Come back in 00:00:02 for your next reward");
    // With frames of a sixtieth of a second, about 1.95 seconds were left above and 0.95 are left
    // after these sixty, shown as 2 and 1. The sixty-one frames after that carry the clock past
    // midnight.
    Step(60);
    EXPECT_EQ(Text("Window/Card/TimeDue"), "Come back in 00:00:01 for your next reward");
    Step(61);
    EXPECT_EQ(Text("Window/Card/TimeDue"), "You can claim your reward!");
    EXPECT_TRUE(Shown("Window/Card/Claim"));
    EXPECT_EQ(States()[0], promo::DailyRewardState::CLAIMED);
    EXPECT_EQ(States()[1], promo::DailyRewardState::UNCLAIMED_AVAILABLE);
}

TEST_F(DailyRewardPanel, StaysClosedOnADayWhoseRewardIsClaimed) {
    Open("2026-12-24 09:00:00");
    Step(1);
    panel->Claim();
    // The same date as the claim, nine hours later; the panel knows of the claim from the
    // preference store.
    Open("2026-12-24 18:00:00");
    // Without keepOpen, as the main menu has it.
    component->keepOpen = false;
    Step(2);
    EXPECT_FALSE(Shown("Window"));
    // Opening it by hand works even with nothing to claim. From 18:00 to midnight is the six hours
    // shown.
    panel->Open();
    EXPECT_TRUE(Shown("Window"));
    EXPECT_EQ(Text("Window/Card/TimeDue"), "Come back in 06:00:00 for your next reward");
}

TEST_F(DailyRewardPanel, TheMainMenuOpensItByItselfOnlyWhileARewardWaits) {
    // Each entry is one start of the game. The claim made in the first is what keeps the second
    // closed, and the third is only 21 hours after that claim but on a new date, so a reward waits
    // again.
    for (const auto& [when, open] : {std::pair{"2026-12-24 10:00:00", true}, std::pair{"2026-12-24 20:00:00", false},
                                     std::pair{"2026-12-25 07:00:00", true}}) {
        SCOPED_TRACE(when);
        engine::Engine::Reset();
        WallClock::Pin(promo::ParseLocalTime(when));
        ASSERT_TRUE(engine::SceneManager::LoadNow("MyMainMenu"));
        Step(2);
        const auto* window = engine::World::Get().FindPath("Canvas/DailyRewardSpot/DailyRewards/Window");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->isShownInTree(), open);
        if (open) engine::World::Get().FindPath("Canvas/DailyRewardSpot/DailyRewards")->FindComponent<promo::DailyRewardsInterface>()->Claim();
    }
    // The balance starts at 2000 and carries over between the passes: day 1 adds 100 and day 2
    // adds 150.
    EXPECT_EQ(core::SaveData::Instance().Coins, 2250);  // days 1 and 2 of the run
}

// The list is brought to the day after the last claim: that entry sits at the scroll view's origin (top
// for a vertical list, left for a horizontal one), and snapping again (every refresh does) leaves it there.
class DailyRewardSnap : public DailyRewardPanel, public ::testing::WithParamInterface<promo::DailyRewardsLayout> {};

TEST_P(DailyRewardSnap, BringsTheNextDayToTheOriginAndStaysThere) {
    // Day 5 was claimed the day before, so the next reward is day 6, at index 5. Both values have
    // to be in the store before Open, as the panel works out its days from them.
    storage::Preferences().SetInt(DailyRewards::kLastRewardKey, 5);
    storage::Preferences().SetInt(DailyRewards::kLastClaimDayKey,
                                  static_cast<std::int32_t>(promo::DayOf(*promo::ParseLocalTime("2026-12-23 10:00:00"))));
    storage::Preferences().Save();
    Open("2026-12-24 10:00:00");
    ASSERT_TRUE(panel->scrollRect);
    panel->layoutType = GetParam();
    panel->scrollRect->movementType = ui::MovementType::unrestricted;  // no clamping to hide where it went
    Step(2);
    ASSERT_EQ(States()[5], promo::DailyRewardState::UNCLAIMED_AVAILABLE);
    // Measures afresh at each call how far entry 5 lies from the view's edge, along the axis in
    // which the layout scrolls.
    const auto fromOrigin = [&] {
        const engine::Rect entry = panel->dayEntries()[5]->sceneObject().WorldRect(), view = panel->scrollRect->ClipRect();
        return GetParam() == promo::DailyRewardsLayout::vertical ? entry.y - view.y : entry.x - view.x;
    };
    EXPECT_NEAR(fromOrigin(), 0, 0.5f);
    // Snaps again from a list already in place. A step worked out as if the list still stood at
    // its start would move it a second time.
    panel->SnapToReward();
    panel->UpdateUI();
    Step(1);
    EXPECT_NEAR(fromOrigin(), 0, 0.5f) << "each snap moved the list further";
}

INSTANTIATE_TEST_SUITE_P(Layouts, DailyRewardSnap,
                         ::testing::Values(promo::DailyRewardsLayout::vertical, promo::DailyRewardsLayout::horizontal),
                         [](const ::testing::TestParamInfo<promo::DailyRewardsLayout>& info) {
                             // The layout's value is used as an index into its names, so the enum
                             // has to count up from 0 without gaps.
                             return std::string(EnumNames(promo::DailyRewardsLayout{})[static_cast<std::size_t>(info.param)]);
                         });

TEST_F(DailyRewardPanel, TheDebugButtonsMoveTheClockAndResetTheClaims) {
    Open("2026-12-24 10:00:00");
    Step(1);
    panel->Claim();
    Step(1);
    EXPECT_TRUE(Shown("Window/Debug"));
    // Pressed as the player would: each button moves the clock and redraws the days at once.
    panel->buttonAdvanceHour->onClick.Fire();
    // 10:00 plus one hour is still the same date, so day 2 stays unavailable.
    EXPECT_EQ(component->debugTime, 3600);
    EXPECT_EQ(States()[1], promo::DailyRewardState::UNCLAIMED_UNAVAILABLE);
    panel->buttonAdvanceDay->onClick.Fire();
    // The two buttons add up: the clock now stands at 11:00 on the 25th, and day 2 can be claimed.
    EXPECT_EQ(component->debugTime, 3600 + 86400);
    EXPECT_EQ(States()[1], promo::DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_TRUE(Shown("Window/Card/Claim"));
    panel->buttonReset->onClick.Fire();
    // The reset undoes both things at once: the moved clock and the stored claims, so day 1 is
    // open again.
    EXPECT_EQ(component->debugTime, 0);
    EXPECT_EQ(States()[0], promo::DailyRewardState::UNCLAIMED_AVAILABLE);
    // Read through a new store, to show that the key is gone from the file and not just from
    // memory.
    EXPECT_FALSE(storage::PreferenceStore(storage::Preferences().File()).HasKey(DailyRewards::kLastClaimDayKey));
}

}  // namespace

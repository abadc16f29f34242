// The level selection scene as it ships: level buttons by the unlocked count, playing, the coin display,
// the free first event, coin unlocks through the dialog (saved at once), unlock-all, and a scene that
// lacks its references.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/save_load.h"
#include "engine/log.h"
#include "engine/scene_loader.h"
#include "level_scene_fixture.h"
#include "levels/level_selection.h"
#include "levels/screen_parts.h"
#include "standins/store/store.h"

namespace {

using nlohmann::json;

// Opens the shipped selection scene with a chosen save and finds its parts by path. The helpers
// follow the scene's object names, so renaming a tile or an event there breaks them.
class LevelSelection : public LevelSceneTest {
protected:
    // The default of no unlocked events makes the screen grant the free first event and write the
    // save. Tests that need to see only their own writes pass 1.
    void OpenWith(int levels, int coins = 2000, int events = 0) {
        Open("MyLevelSelection", [&](core::SaveData& s) {
            s.LevelsUnlocked = levels;
            s.Coins = coins;
            s.EventsUnlocked = events;
        });
    }
    static levels::Tarn_LevelSelection& Screen() { return Get<levels::Tarn_LevelSelection>("LevelSelection"); }
    // Takes the level counted from one and pads it to two digits as the scene does: 3 gives
    // Level03 and 10 gives Level10.
    static std::string Tile(int level) { return "Canvas/NormalPage/Grid/Level" + std::string(level < 10 ? "0" : "") + std::to_string(level) + "/Button"; }
    static std::string Event(int n) { return "Canvas/SpecialPage/List/Event" + std::to_string(n); }
    // Parses without exceptions: text that is not valid JSON gives a discarded value. Tests
    // therefore assert is_object before they look up fields.
    json SavedFile() const { return json::parse(ReadFile(core::Tarn_SaveLoad::FilePath()), nullptr, false); }
};

struct UnlockedCase {
    const char* name;
    int unlocked;
};

class LevelButtons : public LevelSelection, public ::testing::WithParamInterface<UnlockedCase> {};

TEST_P(LevelButtons, UnlockedLevelsShowNumbersAndReactLockedOnesDoNot) {
    const int unlocked = GetParam().unlocked;
    OpenWith(unlocked);
    // Sprites are compared with the screen's own settings, so a change of art in the scene does
    // not break the test.
    const auto& ui = Screen().levelSelectionUI;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool open = level <= unlocked;
        auto& button = Get<ui::Button>(Tile(level));
        auto& number = Get<ui::Text>(Tile(level) + "/Number");
        EXPECT_EQ(button.interactable, open);
        // A locked tile only switches its number off; the text is still filled in, as the next
        // check shows.
        EXPECT_EQ(number.enabled(), open);
        EXPECT_EQ(number.text, std::to_string(level));
        EXPECT_EQ(Get<ui::Image>(Tile(level)).sprite, open ? ui.defaultImage : ui.lockedImage);
    }
    // A tap on the last tile selects it only when it is open.
    Tap(Tile(10));
    // selectedLevel counts from zero, so tile 10 selects 9. When that tile is locked the choice
    // stays on 0, the first level.
    EXPECT_EQ(Screen().selectedLevel, unlocked == 10 ? 9 : 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelButtons,
                         ::testing::Values(UnlockedCase{"OneOfTen", 1}, UnlockedCase{"ThreeOfTen", 3},
                                           UnlockedCase{"AllTen", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each completed level's button shows the best stars it earned, kept in the save across starts; a level
// not yet completed, or locked, shows none, and a damaged count shows as its nearest.
TEST_F(LevelSelection, LevelButtonsShowTheBestStarsKeptInTheSave) {
    // Goes to Open directly because OpenWith has no parameter for stars.
    Open("MyLevelSelection", [&](core::SaveData& s) {
        s.LevelsUnlocked = 4;
        s.LevelStars = {3, 1, 0, 9, 2};  // level 5 is locked: its stars stay hidden
    });
    const auto& ui = Screen().levelSelectionUI;
    // Expected stars per level: the damaged 9 of level 4 shows as 3, and the 2 of the locked level
    // 5 shows as none.
    const int shown[] = {3, 1, 0, 3, 0};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int stars = shown[level - 1];
        EXPECT_EQ(At(Tile(level) + "/Stars").isShown(), stars > 0);
        // With no stars the whole row is hidden, so the sprites within it do not matter.
        if (stars == 0) continue;
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(Get<ui::Image>(Tile(level) + "/Stars/Star" + std::to_string(star)).sprite,
                      star <= stars ? ui.earnedStar : ui.missingStar);
    }
}

TEST_F(LevelSelection, PlayWithoutAClickPlaysTheFirstLevel) {
    OpenWith(3);
    // Stands for a choice left from an earlier visit. Play must overwrite it with the screen's own
    // selection, which is 0 before any tile is tapped.
    flow::GameManager::Instance().selectedLevel = 7;
    Tap("Canvas/Play");
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 0);
    EXPECT_TRUE(At("Canvas/Loading").isShown());
}

TEST_F(LevelSelection, AClickedLevelTurnsGreenAndIsTheOnePlayed) {
    OpenWith(3);
    Tap(Tile(3));
    EXPECT_EQ(Get<ui::Image>(Tile(3)).color, (engine::Color{0, 1, 0, 1}));
    // Tile 1 is the selection until another is tapped, so it must be plain white once tile 3 has
    // taken over.
    EXPECT_EQ(Get<ui::Image>(Tile(1)).color, (engine::Color{1, 1, 1, 1}));
    Tap("Canvas/Play");
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 2);
}

TEST_F(LevelSelection, PlayOpensTheGameplaySceneBehindTheLoadingPanel) {
    OpenWith(1);
    Tap("Canvas/Play");
    // Tap has already run one frame, and the panel still reads 0% because the scene change takes a
    // few frames more.
    EXPECT_EQ(Get<ui::Text>("Canvas/Loading/Progress").text, "0%");
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyGamePlay");
}

// Percentages are cut, not rounded: 0.899 shows 89%. From 0.9 on the label jumps straight to 100%.
TEST(LoadProgressLabel, ShowsWholePercentsAndDoneFromNinetyOn) {
    const std::pair<float, const char*> cases[] = {{0, "0%"}, {0.374f, "37%"}, {0.899f, "89%"}, {0.9f, "100%"}, {1, "100%"}};
    for (const auto& [progress, shown] : cases) EXPECT_EQ(levels::LoadProgressLabel(progress), shown) << progress;
}

struct CoinCase {
    const char* name;
    int coins;
    const char* shown;
};

class CoinDisplay : public LevelSelection, public ::testing::WithParamInterface<CoinCase> {};

// A negative balance is displayed like an empty one, while a small balance such as 7 gets no
// padding.
TEST_P(CoinDisplay, ShowsTheBalanceWithThreeZerosForNone) {
    OpenWith(1, GetParam().coins);
    EXPECT_EQ(Get<ui::Text>("Canvas/CoinDisplay/Balance").text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Balances, CoinDisplay,
                         ::testing::Values(CoinCase{"Empty", 0, "000"}, CoinCase{"Negative", -5, "000"},
                                           CoinCase{"Seven", 7, "7"}, CoinCase{"Thousands", 2500, "2500"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, TheFreeFirstEventIsUnlockedAndSavedOnTheFirstVisitOnly) {
    OpenWith(1);
    EXPECT_EQ(core::SaveData::Instance().EventsUnlocked, 1);
    // The grant must reach the file as well as the held record, or the next start would not know
    // of it.
    ASSERT_TRUE(SavedFile().is_object());
    EXPECT_EQ(SavedFile()["EventsUnlocked"], 1);
    EXPECT_TRUE(Get<ui::Button>(Event(1)).interactable);
    EXPECT_FALSE(At(Event(1) + "/LockBadge").isShown());
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Get<ui::Button>(Event(n)).interactable);
        EXPECT_TRUE(At(Event(n) + "/LockBadge").isShown());
        EXPECT_TRUE(At(Event(n) + "/LockBadge/CoinBadge").isShown());
        // Events count from one and the properties from zero, so event 2 takes its price from
        // entry 1.
        EXPECT_EQ(Get<ui::Text>(Event(n) + "/LockBadge/CoinBadge/Price").text,
                  std::to_string(Screen().specialLevelProps[static_cast<std::size_t>(n - 1)].unlockCoins));
    }
    // A later visit finds the count set and writes nothing.
    std::filesystem::remove(core::Tarn_SaveLoad::FilePath());
    // Loads the scene directly instead of through OpenWith, which would reset the held record to
    // no events and so cause the grant and its save again. The file was removed just before, so
    // its return would show a write.
    engine::SceneManager::LoadNow("MyLevelSelection");
    Step(1);
    EXPECT_FALSE(std::filesystem::exists(core::Tarn_SaveLoad::FilePath()));
}

struct PurchaseCase {
    const char* name;
    int coins;
    bool unlocks;
    int coinsAfter;
};

class Purchase : public LevelSelection, public ::testing::WithParamInterface<PurchaseCase> {};

// Event 2 costs 500 in the shipped scene.
TEST_P(Purchase, PaysThroughTheDialogAndSavesAtOnce) {
    const PurchaseCase& c = GetParam();
    // Starting with one event unlocked keeps the free grant from saving, so a file found
    // afterwards can only come from the purchase.
    OpenWith(1, c.coins, 1);
    Tap("Canvas/SpecialPage");  // nothing there takes the tap
    // The event list is on the page that starts hidden; it has to be shown before its badge can be
    // tapped.
    Screen().SpecialEvents();
    Step(1);
    Tap(Event(2) + "/LockBadge/CoinBadge");
    ASSERT_TRUE(At("Canvas/UnlockDialog").isShown());
    EXPECT_EQ(Get<ui::Text>("Canvas/UnlockDialog/Card/CoinOption/Price").text, "500");
    Tap("Canvas/UnlockDialog/Card/CoinOption");
    EXPECT_EQ(core::SaveData::Instance().Coins, c.coinsAfter);
    EXPECT_EQ(core::SaveData::Instance().EventsUnlocked, c.unlocks ? 2 : 1);
    EXPECT_EQ(At("Canvas/UnlockDialog").isShown(), !c.unlocks) << "a failed purchase leaves the dialog open";
    EXPECT_EQ(Get<ui::Text>("Canvas/UnlockDialog/Card/NotEnough").enabled(), !c.unlocks);
    EXPECT_EQ(Get<ui::Button>(Event(2)).interactable, c.unlocks);
    // The refusal is also logged, and a successful purchase must not leave that line.
    EXPECT_EQ(LogHasLineStartingWith("Not Enough Coins"), !c.unlocks);
    // What a player who quits now finds at the next start (a refused purchase writes nothing).
    if (!c.unlocks) {
        // Stops here for a refused purchase, since there is no saved file to compare.
        EXPECT_FALSE(std::filesystem::exists(core::Tarn_SaveLoad::FilePath()));
        return;
    }
    const json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Coins"], c.coinsAfter);
    EXPECT_EQ(saved["EventsUnlocked"], c.unlocks ? 2 : 1);
}

// The cases sit on both sides of the price: 500 is enough and leaves 0, while 499 is refused and
// stays untouched.
INSTANTIATE_TEST_SUITE_P(Balances, Purchase,
                         ::testing::Values(PurchaseCase{"ExactPriceLeavesZero", 500, true, 0},
                                           PurchaseCase{"MoreThanThePrice", 2000, true, 1500},
                                           PurchaseCase{"OneShort", 499, false, 499}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, ALaterEventsDialogOpensTheNextEventInOrderAtItsOwnPrice) {
    OpenWith(1, 5000, 1);
    // The argument counts from zero, so 3 is the fourth event. Its price is charged, 5000 less
    // 1500 leaving 3500, but the count only goes from 1 to 2, which opens event 2 and leaves event
    // 4 locked.
    Screen().UnlockBtn(3);  // Royal Ball, 1500
    Screen().PurchaseWithCoins();
    EXPECT_EQ(core::SaveData::Instance().Coins, 3500);
    EXPECT_EQ(core::SaveData::Instance().EventsUnlocked, 2);
    EXPECT_TRUE(Get<ui::Button>(Event(2)).interactable);
    EXPECT_FALSE(Get<ui::Button>(Event(4)).interactable);
    Screen().CancleBtn();
    EXPECT_FALSE(At("Canvas/UnlockDialog").isShown());
}

TEST_F(LevelSelection, UnlockAllOpensEveryLevelAndHidesItsButtonOneSecondLater) {
    OpenWith(2);
    ASSERT_TRUE(At("Canvas/NormalPage/UnlockAll").isShown());
    Tap("Canvas/NormalPage/UnlockAll");
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, 2) << "bought through the store's sheet first";
    // Completes the purchase on the sheet that the tap opened. Nothing is unlocked before this,
    // and the result is looked for two frames later.
    ASSERT_TRUE(store::PurchaseSheet::Buy());
    Step(2);
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, 10);
    EXPECT_TRUE(Get<ui::Button>(Tile(10)).interactable);
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], 10);
    // 0.9 and then 0.2 seconds fall on either side of the one-second delay before the button goes.
    Run(0.9f);
    EXPECT_TRUE(At("Canvas/NormalPage/UnlockAll").isShown());
    Run(0.2f);
    EXPECT_FALSE(At("Canvas/NormalPage/UnlockAll").isShown());

    // A second visit with everything open: the button must be hidden from the start, with no
    // delay.
    OpenWith(10);
    EXPECT_FALSE(At("Canvas/NormalPage/UnlockAll").isShown()) << "nothing left to unlock";
}

TEST_F(LevelSelection, PagesSwitchWithTheirButtons) {
    OpenWith(1);
    Tap("Canvas/Events");
    EXPECT_TRUE(At("Canvas/SpecialPage").isShown());
    EXPECT_FALSE(At("Canvas/NormalPage").isShown());
    // Each switch button hides while its own page is showing, so just one of Events and Levels can
    // be seen at a time.
    EXPECT_FALSE(At("Canvas/Events").isShown());
    Tap("Canvas/Levels");
    EXPECT_TRUE(At("Canvas/NormalPage").isShown());
    EXPECT_FALSE(At("Canvas/SpecialPage").isShown());
    EXPECT_TRUE(At("Canvas/Events").isShown());
    EXPECT_FALSE(At("Canvas/Levels").isShown());
}

// Each event is a level of its own after the ten levels: the first event plays gameplay level 11.
TEST_F(LevelSelection, AnUnlockedEventPlaysItsOwnLevel) {
    OpenWith(1);
    Screen().SpecialEvents();
    Step(1);
    Tap(Event(1));
    // The ten ordinary levels use indexes 0 to 9, so the first event gets 10. The tap on the event
    // starts loading by itself, without the Play button.
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 10);
    EXPECT_TRUE(At("Canvas/Loading").isShown());
}

TEST_F(LevelSelection, TheUnlockDialogNamesTheEvent) {
    OpenWith(1, 5000, 1);
    // Index 1 is the second event, the first one still locked here.
    Screen().UnlockBtn(1);
    EXPECT_EQ(Get<ui::Text>("Canvas/UnlockDialog/Card/Title").text, "Unlock Bollywood Night?");
    // Closing and reopening shows that the title is set again for each event and does not keep the
    // earlier name.
    Screen().CancleBtn();
    Screen().UnlockBtn(3);
    EXPECT_EQ(Get<ui::Text>("Canvas/UnlockDialog/Card/Title").text, "Unlock Royal Ball?");
}

TEST_F(LevelSelection, ThePageShowsTheChosenCharacter) {
    // Set before opening, because Open replaces the save but leaves the game state alone. The
    // index counts from zero, so 3 gives the fourth portrait, look_04.
    flow::GameManager::Instance().selectedPlayer = 3;
    OpenWith(1);
    EXPECT_EQ(Get<ui::Image>("Canvas/NormalPage/Stylist/Portrait").sprite.path, "ui/portraits/look_04.png");
    EXPECT_EQ(Get<ui::Text>("Canvas/NormalPage/Stylist/Caption").text, "Aisha is ready to open the boutique!");
    flow::GameManager::Instance().selectedPlayer = 40;  // a character this build does not have
    OpenWith(1);
    // An index outside the known characters falls back to the first portrait.
    EXPECT_EQ(Get<ui::Image>("Canvas/NormalPage/Stylist/Portrait").sprite.path, "ui/portraits/look_01.png");
}

TEST_F(LevelSelection, EditorHandlersKeepTheDisplayFlagInStep) {
    levels::SpecialLevelProperties level;
    level.unlockType = levels::UnlockType::withCoins;
    // The handlers are not run by assigning a field; whoever changes unlockType or isLocked has to
    // call the matching one afterwards.
    level.UnlockTypeChanged();
    EXPECT_TRUE(level.isCoinBased);
    level.isLocked = false;
    level.IsLockedChanged();
    // An unlocked level has no price to show, so the flag is cleared although coins were chosen
    // before.
    EXPECT_FALSE(level.isCoinBased);
    level.isLocked = true;
    level.IsLockedChanged();
    // Locking the level again does not bring the coin choice back; the type has to be chosen anew.
    EXPECT_EQ(level.unlockType, levels::UnlockType::none);
}

// A scene that lacks every reference of the screen: one line names them all, and every operation works.
TEST_F(LevelSelection, AScreenWithoutItsReferencesLogsOneLineAndKeepsWorking) {
    // Repeats by hand the state that Open prepares, since Open can only load a scene by name and
    // this one is built from text.
    core::SaveData::Instance() = core::SaveData();
    flow::GameManager::Instance().Initialized = true;
    // Two normal and two special levels with no references to buttons, texts or panels. The second
    // event costs 10 coins so that a purchase can still go through.
    engine::SceneBuild build = engine::SceneLoader::Build(json::parse(R"({"objects": [
        {"name": "LevelSelection", "components": [{"type": "Tarn_LevelSelection",
          "normalLevelProps": [{}, {}], "specialLevelProps": [{"isLocked": false}, {"isLocked": true, "unlockType": "withCoins", "unlockCoins": 10}]}]}]})"));
    ASSERT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
    for (auto& root : build.roots) engine::World::Get().AddRoot(std::move(root));
    Step(1);
    int lines = 0;
    // Each match adds one, so several lines, one for each missing reference, would fail the check
    // below.
    for (const auto& line : engine::LogLines()) lines += line.starts_with("Tarn_LevelSelection is missing: ");
    EXPECT_EQ(lines, 1);
    levels::Tarn_LevelSelection& screen = Get<levels::Tarn_LevelSelection>("LevelSelection");
    screen.SpecialEvents();
    screen.NormalLevels();
    screen.UnlockBtn(1);
    screen.PurchaseWithCoins();
    screen.CancleBtn();
    screen.UnlockAllLevels();
    screen.PlayLevel();
    // Outlasts the one-second delay that follows unlocking all levels, so that work put off until
    // later gets its time as well.
    Run(1.5f);
    // The first visit grants event 1 and the 10-coin purchase adds the second.
    EXPECT_EQ(core::SaveData::Instance().EventsUnlocked, 2);
    // Unlocking all goes by the number of normal levels in the scene: two here, ten in the shipped
    // one.
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, 2);
}

}  // namespace

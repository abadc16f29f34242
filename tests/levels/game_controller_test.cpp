// The level gameplay controller in the shipped gameplay scene: the countdown and its labels, pause, the
// reward formula, completion (unlocking, the last level), failure (saved at once, never taking coins for
// the time), the doubled reward, next level, the debug level, and the instruction before play.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save_load.h"
#include "engine/time.h"
#include "level_scene_fixture.h"
#include "levels/game_controller.h"
#include "levels/reward_formula.h"
#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"

namespace {

using nlohmann::json;

// Fixture for tests that drive the controller inside the loaded MyGamePlay scene. Play() puts the
// game on a known save and level, then a test either calls the controller's methods directly or
// taps the canvas, and reads back the labels, the save in memory or the saved file.
class GameController : public LevelSceneTest {
protected:
    void TearDown() override {
        // The ad networks' behaviour is state outside the scene, and the no-video test switches it
        // off. Resetting it here keeps that change from reaching the next test, even when a test
        // stops early on a failed ASSERT.
        LevelSceneTest::TearDown();
        adsandbox::ResetBehaviour();
    }
    // Opens the gameplay scene on a level (0-based), letting the test change the controller's scene data
    // before its first frame. The level's instruction is off unless the test turns it back on.
    void Play(int level, const std::function<void(levels::Tarn_GameController&)>& change = {}, int unlocked = 1, int coins = 2000) {
        // Starts from a default save, so stars, coins and unlocked levels left by an earlier test
        // or an earlier Play() in the same test don't count. The tests rely on the defaults of one
        // unlocked level and 2000 coins when they work out their expected numbers.
        core::SaveData::Instance() = core::SaveData();
        core::SaveData::Instance().LevelsUnlocked = unlocked;
        core::SaveData::Instance().Coins = coins;
        flow::GameManager::Instance().Initialized = true;
        flow::GameManager::Instance().selectedLevel = level;
        ASSERT_TRUE(engine::SceneManager::LoadNow("MyGamePlay"));
        // Covers the whole list and not just the selected level, because the debug test passes
        // level 0 and then plays another one. It has to come before the change below, or a test
        // could not turn an instruction back on.
        for (auto& l : Controller().gameplay_Level_Props) l.showInstruction = false;
        // An empty function, as from the default argument or {}, is skipped. The scene is loaded
        // but its first frame has not run, so the controller still sets itself up from the changed
        // data.
        if (change) change(Controller());
        Step(1);
    }
    static levels::Tarn_GameController& Controller() { return Get<levels::Tarn_GameController>("GameController"); }
    // A reference into the controller's own level data, so it shows what the controller has
    // changed there during play, such as a time reward set to 0.
    static levels::Gameplay_Level_Props& Level() { return *Controller().CurrentLevelProps(); }
    static std::string Clock() { return Get<ui::Text>("Canvas/TimerPlate/Time").text; }
    // Reads the file again on each call, so a check sees what was really written and not the save
    // in memory. Broken JSON gives a discarded value instead of a parse exception, and a missing
    // key reads as null, which equals no number.
    static json SavedFile() { return json::parse(ReadFile(core::Tarn_SaveLoad::FilePath()), nullptr, false); }
};

// The level's length in seconds, the game time that passes after the first frame, and the label
// expected then. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct ClockCase {
    const char* name;
    int seconds;
    float elapsed;
    const char* shown;
};

class Countdown : public GameController, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Countdown, ShowsMinutesAndSecondsLeft) {
    const ClockCase& c = GetParam();
    Play(0, [&](levels::Tarn_GameController& g) {
        g.gameplay_Level_Props[0].timeInSeconds = c.seconds;
        // Lets the clock reach zero without failing the level, so the time-up case checks the
        // label alone.
        g.gameplay_Level_Props[0].failOnTimeUp = false;
    });
    // The extra 0.05 s puts the check just after a tick instead of right on it. With 120 s and 1 s
    // elapsed, 1.05 s holds one tick: 119 s are left, shown as 01 : 59.
    Run(c.elapsed + 0.05f);
    EXPECT_EQ(Clock(), c.shown);
    EXPECT_EQ(Controller().levelTime, c.shown);
}

// The cases sit where the label could go wrong: exactly 60 s must read 01 : 00 and not 00 : 60,
// single digits get a leading zero, and a 3 s level run for 4 s stays at 00 : 00 instead of going
// below it.
INSTANTIATE_TEST_SUITE_P(Labels, Countdown,
                         ::testing::Values(ClockCase{"TwoMinutesAtStart", 120, 0, "02 : 00"},
                                           ClockCase{"OneSecondLater", 120, 1, "01 : 59"},
                                           ClockCase{"SixtyLeft", 120, 60, "01 : 00"},
                                           ClockCase{"SixtyFiveAtStart", 65, 0, "01 : 05"},
                                           ClockCase{"NineLeft", 10, 1, "00 : 09"},
                                           ClockCase{"TimeUp", 3, 4, "00 : 00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameController, PauseStopsTheTicksWhileRealTimePassesAndResumeGoesOnFromThere) {
    Play(0, [](levels::Tarn_GameController& g) { g.gameplay_Level_Props[0].timeInSeconds = 120; });
    // Two ticks fall within 2.05 s, so 120 - 2 = 118 s are left, which is 01 : 58.
    Run(2.05f);
    ASSERT_EQ(Clock(), "01 : 58");
    Tap("Canvas/Pause");
    EXPECT_TRUE(At("Canvas/PausePanel").isShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Ten seconds of real time with the time scale at 0. A countdown that followed real time would
    // have dropped to 01 : 48.
    Run(10);
    EXPECT_EQ(Clock(), "01 : 58");
    Tap("Canvas/PausePanel/Card/Resume");
    EXPECT_FALSE(At("Canvas/PausePanel").isShown());
    // One tick is due in this stretch whether the wait goes on from the 0.05 s already spent or
    // starts afresh, so the label moves by exactly one second.
    Run(1.05f);
    EXPECT_EQ(Clock(), "01 : 57");
}

// One call of CalculateBonus and its result: time is the time bonus alone, paid is the sum of all
// bonuses. A perKill or perObjective of 0 also switches that bonus off in the level.
struct BonusCase {
    const char* name;
    bool timed;
    int seconds, reward, remaining;
    int kills, perKill, objectives, perObjective;
    float time;
    long long paid;
};

class RewardFormula : public ::testing::TestWithParam<BonusCase> {};

TEST_P(RewardFormula, PaysTheBonusesInThirtyTwoBitFloats) {
    const BonusCase& c = GetParam();
    levels::Gameplay_Level_Props level;
    level.isTimeBased = c.timed;
    level.timeInSeconds = c.seconds;
    level.timeReward = c.reward;
    level.isKillingIncluded = c.perKill != 0;
    level.perKillReward = c.perKill;
    level.isObjecttiveIncluded = c.perObjective != 0;
    level.perObjectiveReward = c.perObjective;
    const levels::LevelBonus b = levels::CalculateBonus(level, c.remaining, c.kills, c.objectives);
    // Compared exactly, so the time bonus has to come out as a whole number, with the fraction
    // already dropped.
    EXPECT_EQ(b.time, c.time);
    EXPECT_EQ(b.paid, c.paid);
}

// The time values fit (remaining - 1) / seconds * reward, cut to a whole number and not below 0.
// So 31 of 60 pays 30 / 60 * 100 = 50, a full clock pays 59 / 60 * 100 = 98, and one second left
// pays 0. A level of zero seconds must also give 0. The last case adds 3 * 5 for kills and 2 * 10
// for objectives to the 50, which makes 85.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardFormula,
    ::testing::Values(BonusCase{"ThirtyOneOfSixty", true, 60, 100, 31, 0, 0, 0, 0, 50, 50},
                      BonusCase{"AllTimeLeftPaysALittleLess", true, 60, 100, 60, 0, 0, 0, 0, 98, 98},
                      BonusCase{"TimeUpIsNeverBelowZero", true, 60, 100, 0, 0, 0, 0, 0, 0, 0},
                      BonusCase{"OneSecondLeftPaysNothing", true, 60, 100, 1, 0, 0, 0, 0, 0, 0},
                      BonusCase{"UntimedPaysNoTimeBonus", false, 60, 100, 31, 0, 0, 0, 0, 0, 0},
                      BonusCase{"ZeroSecondLevel", true, 0, 100, 0, 0, 0, 0, 0, 0, 0},
                      BonusCase{"KillsAndObjectives", true, 60, 100, 31, 3, 5, 2, 10, 50, 85}),
    [](const auto& info) { return std::string(info.param.name); });

// The product is 4 * 10^18, far beyond a 32-bit integer, where it could wrap to a small or
// negative payment. The check accepts any amount from INT32_MAX up, so it doesn't fix how the sum
// is limited.
TEST(RewardFormulaLimits, HugeKillCountsPayAFullPurseInsteadOfWrapping) {
    levels::Gameplay_Level_Props level;
    level.isKillingIncluded = true;
    level.perKillReward = 2000000000;
    const levels::LevelBonus b = levels::CalculateBonus(level, 0, 2000000000, 0);
    EXPECT_GE(b.paid, INT32_MAX);
}

TEST_F(GameController, CompletionPaysShowsAndSavesTheRewardAndDoublingAddsItAgain) {
    Play(0, [](levels::Tarn_GameController& g) {
        auto& l = g.gameplay_Level_Props[0];
        l.winReward = 100;
        l.timeInSeconds = 60;
        l.timeReward = 100;
        l.isKillingIncluded = l.isObjecttiveIncluded = false;
    }, 1, 1000);
    // Sets the clock by hand instead of playing 29 seconds. With 31 of 60 seconds left the time
    // bonus is 50, so the win reward of 100 makes 150 in total, and 1000 coins become 1150.
    Controller().totalMinutes = 0;
    Controller().totalSeconds = 31;
    Controller().LevelComplete();
    // Checked before another frame runs: the coins are paid inside LevelComplete itself, while the
    // panel follows after a delay.
    EXPECT_EQ(core::SaveData::Instance().Coins, 1150);
    EXPECT_EQ(Controller().totalReward, 150);
    EXPECT_EQ(Get<ui::Text>("Canvas/CompletePanel/Card/Reward/Coins").text, "150");
    Run(1.5f);
    EXPECT_TRUE(At("Canvas/CompletePanel").isShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(At("Canvas/CompletePanel/Card/DoubleOffer/Offer").isShown()) << "the result shows the offers";
    EXPECT_EQ(SavedFile()["Coins"], 1150);
    // Adds the same 150 once more, so the balance goes to 1300 and the panel shows 300, the
    // doubled reward. The file must follow too, or quitting here would lose the second half.
    Controller().DoubleYourReward();
    EXPECT_EQ(core::SaveData::Instance().Coins, 1300);
    EXPECT_EQ(Get<ui::Text>("Canvas/CompletePanel/Card/Reward/Coins").text, "300");
    EXPECT_EQ(Get<ui::Text>("Canvas/CoinsPlate/Balance").text, "1300");
    EXPECT_EQ(SavedFile()["Coins"], 1300);
}

TEST_F(GameController, TheCoinVideoPaysUnderTheStandingResultPanelAndOneClosedEarlyLeavesTheGameStanding) {
    Play(0, {}, 1, 1000);
    Run(4);  // the ads manager starts and loads a video
    Controller().LevelComplete();
    Run(1.5f);
    ASSERT_TRUE(At("Canvas/CompletePanel").isShown());
    // Taken before the video, as the single reward: watching to the end must add exactly this
    // amount again.
    const int paid = Controller().totalReward;
    const int before = core::SaveData::Instance().Coins;

    Tap("Canvas/CompletePanel/Card/DoubleOffer/Offer/Watch");
    Step(2);
    ASSERT_NE(adsandbox::Stage::Current(), nullptr) << "the video shows";
    // Closing without Complete() first is what makes this an unfinished video. The second round
    // below completes it and then closes it.
    adsandbox::Stage::Close();  // closed before its end: no reward
    Run(3);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "nothing runs behind the result panel";
    EXPECT_EQ(core::SaveData::Instance().Coins, before);
    EXPECT_TRUE(At("Canvas/CompletePanel/Card/DoubleOffer/Offer").isShown()) << "the offer stays for another try";

    Tap("Canvas/CompletePanel/Card/DoubleOffer/Offer/Watch");
    Step(2);
    ASSERT_TRUE(adsandbox::Stage::Complete());
    Run(1);
    adsandbox::Stage::Close();
    Step(2);
    // The time scale is still 0 at this point, so paying the reward must not wait on game time, or
    // it would never arrive behind the panel.
    EXPECT_EQ(core::SaveData::Instance().Coins, before + paid) << "the reward arrives while the game stands";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(At("Canvas/CompletePanel/Card/DoubleOffer/Offer").isShown());
}

// The level is 0-based while the unlocked values are counts, so level 2 with 3 unlocked is the
// highest open level, and completing it gives 4.
struct UnlockCase {
    const char* name;
    int level, unlockedBefore, unlockedAfter;
    bool gameComplete;
};

class Completion : public GameController, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Completion, CompletingTheHighestUnlockedLevelOpensTheNext) {
    const UnlockCase& c = GetParam();
    Play(c.level, {}, c.unlockedBefore);
    Controller().LevelComplete();
    // In the same write as the coins, before the win delay: a quit or a kill in the delay keeps both.
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], c.unlockedAfter);
    // 2000 is the balance Play() starts with, so more than that in the file shows that the reward
    // was in this write as well.
    EXPECT_GT(SavedFile()["Coins"].get<int>(), 2000);
    Run(1.5f);
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, c.unlockedAfter);
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], c.unlockedAfter);
    EXPECT_EQ(At("Canvas/GameCompletePanel").isShown(), c.gameComplete);
    EXPECT_EQ(At("Canvas/CompletePanel").isShown(), !c.gameComplete);
}

// Indices 0 to 9 are the levels and 10 to 14 the events. Index 9 ends the game and leaves the
// count at 10. Index 14 is last in the list but is an event, so it gets the ordinary complete
// panel.
INSTANTIATE_TEST_SUITE_P(Levels, Completion,
                         ::testing::Values(UnlockCase{"ThirdOfThree", 2, 3, 4, false},
                                           UnlockCase{"SecondOfThree", 1, 3, 3, false},
                                           UnlockCase{"LastLevel", 9, 10, 10, true},
                                           UnlockCase{"AnEventOpensNoLevel", 12, 4, 4, false},
                                           UnlockCase{"TheLastEventIsNotTheGamesEnd", 14, 10, 10, false},
                                           // Played from the driver or a debug setting: opens nothing.
                                           UnlockCase{"AboveTheHighestUnlocked", 4, 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameController, ATimeUpFailurePaysTheLoseRewardAtOnceAndNoTimeBonus) {
    Play(0, [](levels::Tarn_GameController& g) {
        auto& l = g.gameplay_Level_Props[0];
        l.timeInSeconds = 2;
        l.timeReward = 100;
        l.loseReward = 10;
        l.isKillingIncluded = l.isObjecttiveIncluded = false;
    }, 1, 500);
    // The second tick lands at 2 s and fails the level, so the checks up to the next Run hold
    // before the fail panel's delay is over. The lose reward makes 500 + 10 = 510.
    Run(2.05f);
    EXPECT_TRUE(flow::GameManager::Instance().showStats);
    EXPECT_EQ(core::SaveData::Instance().Coins, 510);
    EXPECT_EQ(SavedFile()["Coins"], 510) << "quitting straight after a failure keeps its coins";
    // The controller clears the reward in the level's own data, so a later calculation from it
    // pays nothing for time either.
    EXPECT_EQ(Level().timeReward, 0);
    Run(1);
    EXPECT_TRUE(At("Canvas/FailPanel").isShown());
    EXPECT_TRUE(At("Canvas/FailPanel/Card/ReviveOffer").isShown());
    EXPECT_FALSE(At("Boutique/Rack").isShownInTree()) << "no playing behind the panel";
}

TEST_F(GameController, ALevelCompletedInItsLastSecondIsNotFailedWhenTheClockRunsOut) {
    Play(0, [](levels::Tarn_GameController& g) {
        auto& l = g.gameplay_Level_Props[0];
        l.timeInSeconds = 2;
        l.winReward = 100;
        l.loseReward = 10;
        l.isKillingIncluded = true;
        l.perKillReward = 5;
        l.isObjecttiveIncluded = false;
    }, 1, 500);
    // The tick at 1 s has landed and the one at 2 s is still pending. That pending tick would
    // bring the clock to zero after the win.
    Run(1.5f);  // one second left, the next tick under way
    ASSERT_EQ(Clock(), "00 : 01");
    // Must be set before LevelComplete, which works the kill bonus out from it.
    flow::GameManager::Instance().totalKills = 2;
    flow::GameManager::Instance().showStats = true;  // the level logic shows its result
    Controller().LevelComplete();
    Run(3);
    EXPECT_TRUE(At("Canvas/CompletePanel").isShown());
    EXPECT_FALSE(At("Canvas/FailPanel").isShown()) << "a won level is not also lost";
    // 500 + 100 for the win + 2 * 5 for kills = 610. The one second left adds no time bonus, as in
    // the formula case for one second.
    EXPECT_EQ(core::SaveData::Instance().Coins, 610) << "the win reward and the kill bonus, once, and no lose reward";
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], 2);
}

TEST_F(GameController, ARevivedLevelPlaysOnWithMoreTime) {
    Play(0, [](levels::Tarn_GameController& g) { g.gameplay_Level_Props[0].timeInSeconds = 2; });
    Run(3.5f);
    ASSERT_TRUE(Controller().failed());
    // Called after the level has failed and its panel is due. Reviving gives the clock 20 seconds,
    // sets time running again and brings the rack back, and the tick below shows that the
    // countdown itself has restarted.
    Controller().RevivePlayer();
    EXPECT_FALSE(At("Canvas/FailPanel").isShown());
    EXPECT_EQ(Clock(), "00 : 20");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(At("Boutique/Rack").isShown());
    Run(1.05f);
    EXPECT_EQ(Clock(), "00 : 19");
}

// With no video to watch, an offer's Watch says so, like every other screen, and the offer stays.
TEST_F(GameController, WatchingAnOfferWithNoVideoReadyShowsTheNoVideoPanel) {
    // Done before the scene is loaded, so that no network can have a rewarded video ready by the
    // time the offer is tapped.
    for (std::string_view network : adsandbox::kNetworks)
        adsandbox::BehaviourOf(network).For(adsandbox::Format::Rewarded).fill = false;
    Play(0, [](levels::Tarn_GameController& g) { g.gameplay_Level_Props[0].timeInSeconds = 2; });
    Run(4);
    ASSERT_TRUE(Controller().failed());
    Tap("Canvas/FailPanel/Card/SkipOffer/Watch");
    Step(2);
    EXPECT_EQ(adsandbox::Stage::Current(), nullptr);
    EXPECT_TRUE(At("Canvas/NoVideo").isShown());
    EXPECT_TRUE(At("Canvas/FailPanel/Card/SkipOffer").isShown()) << "the offer stays for another try";
    Tap("Canvas/NoVideo/Card/Yes");
    EXPECT_FALSE(At("Canvas/NoVideo").isShown());
    EXPECT_TRUE(At("Canvas/FailPanel").isShown());

    // The tap asked for a fresh video: once one has loaded, the same offer plays it.
    adsandbox::ResetBehaviour();
    Tap("Canvas/FailPanel/Card/SkipOffer/Watch");
    EXPECT_TRUE(At("Canvas/NoVideo").isShown()) << "still loading";
    Tap("Canvas/NoVideo/Card/Yes");
    Run(1.5f);
    Tap("Canvas/FailPanel/Card/SkipOffer/Watch");
    Step(2);
    EXPECT_NE(adsandbox::Stage::Current(), nullptr) << "the video shows";
    adsandbox::Stage::Close();
}

// The level and selectedAfter are 0-based, the unlocked values are counts. Skipping level 0
// therefore selects 1 and leaves 2 unlocked, while skipping level 9 leaves both values as they
// were.
struct SkipCase {
    const char* name;
    int level, unlockedBefore;
    bool gameComplete;      // the last level ends on the game-complete panel, not on itself again
    int selectedAfter, unlockedAfter;
};

class Skipping : public GameController, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Skipping, ASkippedLevelEndsAsIfItWereDone) {
    const SkipCase& c = GetParam();
    Play(
        c.level, [&](levels::Tarn_GameController& g) { g.gameplay_Level_Props[static_cast<std::size_t>(c.level)].timeInSeconds = 2; },
        c.unlockedBefore);
    // Long enough for the 2 s clock to run out and the fail delay to pass, because the skip is
    // offered for a failed level.
    Run(3.5f);
    ASSERT_TRUE(Controller().failed());
    Controller().SkipLevel();
    Step(2);
    EXPECT_FALSE(At("Canvas/FailPanel").isShown());
    EXPECT_EQ(At("Canvas/GameCompletePanel").isShown(), c.gameComplete);
    EXPECT_EQ(At("Canvas/Loading").isShown(), !c.gameComplete);
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, c.selectedAfter);
    EXPECT_EQ(SavedFile()["LevelsUnlocked"], c.unlockedAfter);
    EXPECT_FALSE(Controller().failed()) << "a second skip does nothing";
    if (c.gameComplete) {
        // Play() started with 2000 coins, so the difference is all that this level has paid.
        EXPECT_EQ(Get<ui::Text>("Canvas/GameCompletePanel/Card/Reward/Coins").text,
                  std::to_string(core::SaveData::Instance().Coins - 2000))
            << "what the level paid, and no win reward";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Skipping,
                         ::testing::Values(SkipCase{"FirstOfTen", 0, 1, false, 1, 2},
                                           SkipCase{"LastLevel", 9, 10, true, 9, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameController, NextLevelMovesOnExceptFromTheLastLevel) {
    Play(0);
    Controller().NextLevel();
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 1);
    EXPECT_TRUE(At("Canvas/Loading").isShown());
    // Loads the scene afresh on the last level, with all ten unlocked. NextLevel has nowhere
    // further to go there, so the selection must stay at 9 and not run on into the events at 10.
    Play(9, {}, 10);
    Controller().NextLevel();
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 9);
}

// An event is a level of its own: its plate says which event, and after it the player goes back to the
// level selection rather than on into another event.
TEST_F(GameController, AnEventShowsItsNumberAndLeadsBackToTheLevelSelection) {
    Play(12);
    EXPECT_EQ(Get<ui::Text>("Canvas/LevelPlate/Label").text, "Event");
    // Index 12 is the third event, since the events start at index 10. The scene object counts on
    // from the levels instead, so the same index is Level13.
    EXPECT_EQ(Get<ui::Text>("Canvas/LevelPlate/Number").text, "3");
    EXPECT_TRUE(At("Boutique/Levels/Level13").isShown());
    Controller().NextLevel();
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 12);
    Run(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyLevelSelection");
}

TEST_F(GameController, DebugPlaysTheLevelItNamesAndOnlyThatLevelAndCharacterStay) {
    // Play() does not touch the selected player, so this value is still there when the scene
    // starts. The debug setting has to win over it.
    flow::GameManager::Instance().selectedPlayer = 2;
    Play(0, [](levels::Tarn_GameController& g) {
        g.isDebug = true;
        // The debug numbers are 1-based: playLevel 2 becomes index 1 and currentPlayer 4 becomes
        // index 3. Both differ from what was selected, level 0 and player 2, so a setting that was
        // ignored would show.
        g.playLevel = 2;
        g.currentPlayer = 4;
        g.currentTexture = 1;
    });
    EXPECT_EQ(Controller().currentLevel, 1);
    EXPECT_EQ(flow::GameManager::Instance().selectedLevel, 1);
    EXPECT_EQ(Controller().currentPlayer, 3);
    EXPECT_EQ(Get<ui::Text>("Canvas/LevelPlate/Number").text, "2");
    EXPECT_TRUE(At("Boutique/Levels/Level02").isShown());
    // FindPath gives null when the object is gone altogether, which is a stronger check than
    // hidden: the unused levels and stylists are removed from the scene.
    EXPECT_EQ(engine::World::Get().FindPath("Boutique/Levels/Level01"), nullptr);
    EXPECT_TRUE(At("Boutique/Stylists/Stylist4").isShown());
    EXPECT_EQ(engine::World::Get().FindPath("Boutique/Stylists/Stylist1"), nullptr);
    EXPECT_EQ(At("Boutique/Stylists/Stylist4").position(), At("Boutique/StylistSpot").position());
}

TEST_F(GameController, TheInstructionIsTypedWhileTimeStandsAndTheClockStartsWithPlay) {
    Play(0, [](levels::Tarn_GameController& g) { g.gameplay_Level_Props[0].showInstruction = true; });
    EXPECT_TRUE(At("Canvas/Instruction").isShown());
    EXPECT_TRUE(At("Canvas/Pause").isShown()) << "the level is set up behind the instruction";
    EXPECT_TRUE(At("Boutique/Rack").isShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The time scale is 0 here, so the text can finish only if the typing runs on real time, while
    // the countdown must not move from its 90 seconds.
    Run(5);
    EXPECT_EQ(Get<ui::Text>("Canvas/Instruction/Card/Text").text, Level().levelInstruction);
    EXPECT_EQ(Clock(), "01 : 30") << "no ticks before play";
    Tap("Canvas/Instruction/Card/Start");
    EXPECT_FALSE(At("Canvas/Instruction").isShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Run(1.05f);
    EXPECT_EQ(Clock(), "01 : 29");
}

// The instruction types at its own pace in real time, one character per 0.01 s, however long a frame is.
TEST_F(GameController, TheInstructionTypesOneCharacterPerHundredthOfASecond) {
    // The parentheses matter: this is 120 copies of one letter, while braces would make a string
    // of two characters.
    const std::string text(120, 'a');
    Play(0, [&](levels::Tarn_GameController& g) {
        g.gameplay_Level_Props[0].showInstruction = true;
        g.gameplay_Level_Props[0].levelInstruction = text;
    });
    Run(0.5f);
    const std::size_t typed = Get<ui::Text>("Canvas/Instruction/Card/Text").text.size();
    // Half a second at 0.01 s per character is about 50. The range leaves room for the first frame
    // and for rounding to whole frames, but one character per frame would fall well outside it at
    // common frame rates.
    EXPECT_GE(typed, 49u);
    EXPECT_LE(typed, 52u);
    // Brings the total to 1.25 s, just over the 1.2 s that 120 characters need.
    Run(0.75f);
    EXPECT_EQ(Get<ui::Text>("Canvas/Instruction/Card/Text").text, text);
}

}  // namespace

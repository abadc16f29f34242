// The coin counter: how an amount is split into steps, the shown sequence in real-time tenths of a
// second (also while the game is paused), resets and overlapping counts, and what reaches the save file.
#include "styles/coins_adder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_cache.h"
#include "engine/services.h"
#include "engine/time.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {
using engine::SceneObject;
using engine::World;
using styles::CoinsAdder;
using styles::CoinSteps;

// Checks how a coin reward is split into steps and how the counter component plays it out. The
// split is tested as a pure function; the rest runs the component in a small scene with a
// simulated mixer and a temporary save folder. A test sets the amount, raises addNow and runs
// frames, then compares three things that move at different speeds: the text climbs step by step,
// while the balance in memory and the save file jump at once. Most of the edge cases are about
// keeping those three in agreement when a count is reset, overlapped or cut off.
struct SplitCase {
    int amount, iterations;
    CoinSteps split;
};

class CoinSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CoinSplit, CreditsExactlyTheAmount) {
    // A CoinSplit holds coins per step, remainder and number of steps, and multiplies back to the
    // amount: 3000 in 7 gives 428 * 7 = 2996 with 4 left over.
    const SplitCase& c = GetParam();
    EXPECT_EQ(styles::SplitCoins(c.amount, c.iterations), c.split);
}

// A step is never smaller than one coin, so 9 coins in 10 iterations become 9 steps of 1, and 0
// coins become no steps at all.
INSTANTIATE_TEST_SUITE_P(Amounts, CoinSplit,
                         testing::Values(SplitCase{3000, 10, {300, 0, 10}}, SplitCase{2000, 10, {200, 0, 10}},
                                         SplitCase{3000, 7, {428, 4, 7}}, SplitCase{9, 10, {1, 0, 9}},
                                         SplitCase{5, 10, {1, 0, 5}}, SplitCase{0, 10, {1, 0, 0}},
                                         // a scene value below one step counts as one step
                                         SplitCase{750, 0, {750, 0, 1}}),
                         [](const auto& info) {
                             return std::to_string(info.param.amount) + "CoinsIn" + std::to_string(info.param.iterations) +
                                    "Steps";
                         });

class CoinCounter : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keeps a copy of the global services so that TearDown can put them back after the
        // pointers below are replaced.
        saved_ = engine::Services::Get();
        engine::Services::Get().audio = &mixer_;
        engine::Services::Get().clips = &clips_;
        data_ = std::make_unique<TempDataFolder>();
        // Cleared so that the counter's first frame loads the save again; the flag belongs to a
        // singleton and would otherwise carry over from an earlier test.
        flow::GameManager::Instance().Initialized = false;
    }
    void TearDown() override {
        // The order matters: the engine is reset while the services still point at this fixture's
        // mixer and clips, and the old pointers return before those members are destroyed.
        engine::Engine::Reset();
        engine::Services::Get() = saved_;
        data_.reset();
        flow::GameManager::Instance().Initialized = false;
        EngineTest::TearDown();
    }
    // A counter with its text, looping coin sound and animation, started on a balance.
    CoinsAdder* Make(int balance) {
        SceneObject* root = World::Get().CreateObject("Reward");
        SceneObject* label = World::Get().CreateObject("Coins", root);
        text = label->AddComponent<ui::Text>();
        anim = World::Get().CreateObject("CoinsAnim", root);
        anim->SetShown(false);
        sound = World::Get().CreateObject("CoinSFX", root)->AddComponent<engine::SoundPlayer>();
        sound->clip = {"audio/coin_count.wav"};
        sound->loop = true;
        // With autoplay off, a playing sound can only mean that the counter started it.
        sound->playOnCreate = false;
        auto* adder = root->AddComponent<CoinsAdder>();
        adder->coins = text;
        adder->coinSound = sound;
        adder->coinsAnim = anim;
        Step(1);  // first frame: the save is loaded and the balance shown
        // Set after the first frame, because loading the save would overwrite it. It changes
        // memory only: the file and the text keep the old balance until a count begins.
        core::SaveData::Instance().Coins = balance;
        return adder;
    }
    // Runs frames and keeps every value the text showed, in order.
    void Watch(float seconds, float dt = 1.0f / 60) {
        // Adding 0.5 rounds to the nearest frame, so 0.25 s at 60 frames per second is 15 frames
        // even if the float division falls slightly short.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            Step(1, dt);
            // Only changes are kept, so a value that stays up for several frames appears once.
            // shownAt grows in step with shown and holds the real time of each change.
            if (shown.empty() || shown.back() != text->text) {
                shown.push_back(text->text);
                shownAt.push_back(engine::Time::realSeconds());
            }
        }
    }
    // Reads the file itself and not the singleton, which is how the tests tell a saved balance
    // from one that exists only in memory.
    int SavedCoins() const {
        return nlohmann::json::parse(ReadFile(core::Tarn_SaveLoad::FilePath())).at("Coins").get<int>();
    }
    ui::Text* text = nullptr;
    SceneObject* anim = nullptr;
    engine::SoundPlayer* sound = nullptr;
    std::vector<std::string> shown;
    std::vector<double> shownAt;

private:
    engine::Services saved_;
    engine::AudioMixer mixer_{engine::AudioMixer::Mode::Simulated};
    // Built from mixer_, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    engine::ClipCache clips_{mixer_};
    std::unique_ptr<TempDataFolder> data_;
};

TEST_F(CoinCounter, FirstFrameLoadsTheSaveAndShowsTheBalance) {
    Make(0);
    EXPECT_TRUE(flow::GameManager::Instance().Initialized);
    // A freshly constructed SaveData supplies the default balance, so this expectation follows a
    // change of that default.
    EXPECT_EQ(text->text, std::to_string(core::SaveData().Coins)) << "a new game starts with the default balance";
}

TEST_F(CoinCounter, CountsTwoThousandOntoFiveHundredInRealTimeTenthsWhilePaused) {
    CoinsAdder* adder = Make(500);
    // Game time stands still from here on, so the text can only advance if the counter uses real
    // time.
    engine::Time::SetTimeScale(0);
    adder->addCoins = 2000;
    adder->addNow = true;
    Watch(1.5f);
    EXPECT_EQ(shown, (std::vector<std::string>{"700", "900", "1100", "1300", "1500", "1700", "1900", "2100", "2300",
                                               "2500"}));
    // The tolerance of 0.02 s is a little more than one frame at 60 per second (about 0.017 s),
    // since a step can only appear on a frame.
    for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.1, 0.02);
    EXPECT_EQ(core::SaveData::Instance().Coins, 2500);
    EXPECT_EQ(SavedCoins(), 2500);
    // The counter lowers the flag itself; left up, it would start another count.
    EXPECT_FALSE(adder->addNow);
}

TEST_F(CoinCounter, ShowsTheAnimationAndPlaysTheSoundOnlyWhileCounting) {
    CoinsAdder* adder = Make(0);
    adder->addCoins = 1000;
    adder->addNow = true;
    Step(2);
    EXPECT_TRUE(anim->isShown());
    EXPECT_TRUE(sound->isPlaying());
    // Ten steps a tenth of a second apart fit into 1.2 s, so the count is over by the checks
    // below.
    Watch(1.2f);
    EXPECT_FALSE(anim->isShown());
    EXPECT_FALSE(sound->isPlaying());
}

struct StepCase {
    int amount, iterations;
    std::vector<std::string> shown;
};

class CoinCounterSteps : public CoinCounter, public testing::WithParamInterface<StepCase> {};

TEST_P(CoinCounterSteps, ShowsEachStepThenTheRemainder) {
    CoinsAdder* adder = Make(0);
    adder->doItrations = GetParam().iterations;
    adder->addCoins = GetParam().amount;
    adder->addNow = true;
    Watch(1.5f);
    EXPECT_EQ(shown, GetParam().shown);
    // The balance starts at 0, so the saved value equals the amount only if the remainder is
    // credited as well.
    EXPECT_EQ(SavedCoins(), GetParam().amount);
}

// With 3000 in 7 the text reaches 2996 after seven steps and needs an eighth change for the last
// 4. With 9 in 10 there is no remainder and the ninth step is the last.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CoinCounterSteps,
    testing::Values(StepCase{9, 10, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
                    StepCase{3000, 7, {"428", "856", "1284", "1712", "2140", "2568", "2996", "3000"}}),
    [](const auto& info) {
        return std::to_string(info.param.amount) + "CoinsIn" + std::to_string(info.param.iterations) + "Steps";
    });

TEST_F(CoinCounter, AnAmountOfZeroStillSaves) {
    CoinsAdder* adder = Make(0);
    core::SaveData::Instance().Coins = 777;  // changed in memory only
    // addCoins is left untouched at zero, so a 777 in the file can only come from the save that
    // the count triggers.
    adder->addNow = true;
    Step(3);
    EXPECT_EQ(SavedCoins(), 777);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(anim->isShown()) << "a count with nothing to add is over at once, its animation too";
}

// 2147483547 + 1000 used to wrap to a negative balance, on screen and in the save.
TEST_F(CoinCounter, ARewardOnANearlyFullPurseStopsAtTheTop) {
    // This balance leaves room for just 100 more coins below the largest 32-bit int, so 900 of the
    // 1000 are dropped.
    CoinsAdder* adder = Make(2147483547);
    adder->addCoins = 1000;
    adder->addNow = true;
    Watch(1.5f);
    EXPECT_EQ(core::SaveData::Instance().Coins, 2147483647);
    EXPECT_EQ(SavedCoins(), 2147483647);
    EXPECT_EQ(text->text, "2147483647");
    EXPECT_FALSE(anim->isShown());
}

TEST_F(CoinCounter, ResetMidCountRestartsTheShownValueButCreditsEverything) {
    CoinsAdder* adder = Make(100);
    adder->addCoins = 1000;
    adder->addNow = true;
    Watch(0.25f);  // three steps: 400 shown
    ASSERT_EQ(text->text, "400");
    // Only the display restarts: 1000 coins make ten steps of 100, three have been shown, and the
    // other seven climb from 0 to 700. The balance already holds 100 + 1000.
    adder->resetNow = true;
    Watch(1);
    EXPECT_EQ(adder->addCoins, 0);
    EXPECT_EQ(text->text, "700") << "0 plus the seven remaining steps";
    EXPECT_EQ(core::SaveData::Instance().Coins, 1100);
    EXPECT_EQ(SavedCoins(), 1100);
}

TEST_F(CoinCounter, TwoOverlappingCountsBothCreditAtOnceAndTheCounterEndsOnTheBalance) {
    CoinsAdder* adder = Make(0);
    adder->addCoins = 1000;
    adder->addNow = true;
    Watch(0.35f);  // four steps of the first count
    EXPECT_EQ(SavedCoins(), 1000);
    // addCoins still holds 1000 from the first count, so raising the flag again is enough to
    // credit a second 1000.
    adder->addNow = true;
    Step(1);
    EXPECT_EQ(SavedCoins(), 2000) << "the second reward is in the file from the frame that sees addNow";
    Watch(1.5f);
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
    EXPECT_EQ(text->text, "2000") << "the shown value never passes the balance";
}

// A counter that goes away mid-count, by its object hidden or by the component switched off.
struct GoneCase {
    const char* name;
    bool hideObject;
};

class CoinCounterGone : public CoinCounter, public testing::WithParamInterface<GoneCase> {};

TEST_P(CoinCounterGone, CreditsTheRestAtOnceEndsTheCountAndNeverCreditsTwice) {
    CoinsAdder* adder = Make(50);
    adder->addCoins = 1000;
    adder->addNow = true;
    Watch(0.25f);
    ASSERT_TRUE(anim->isShown());
    if (GetParam().hideObject) adder->sceneObject().SetShown(false);
    else adder->SetEnabled(false);
    // No frame runs between the switch-off and these checks, so the counter has to finish inside
    // the hide or disable call itself.
    EXPECT_EQ(core::SaveData::Instance().Coins, 1050);
    EXPECT_EQ(SavedCoins(), 1050);
    EXPECT_EQ(text->text, "1050");
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(anim->isShown()) << "the count is over, so is its animation";
    // Coming back must not resume the old count. The 1.5 s that follow would be long enough for
    // the remaining steps to show up as extra coins.
    if (GetParam().hideObject) adder->sceneObject().SetShown(true);
    else adder->SetEnabled(true);
    Run(1.5f);
    EXPECT_EQ(core::SaveData::Instance().Coins, 1050) << "nothing is credited twice";
    EXPECT_EQ(SavedCoins(), 1050);
    EXPECT_FALSE(anim->isShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, CoinCounterGone,
                         testing::Values(GoneCase{"ObjectHidden", true}, GoneCase{"ComponentSwitchedOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count used to add to the balance step by step and save at its end: a kill mid-count lost the chest.
TEST_F(CoinCounter, TheWholeRewardIsSavedInTheFrameThatSeesAddNowWhileTheScreenCounts) {
    CoinsAdder* adder = Make(500);
    // Puts the starting 500 into the file, so that the 2500 read after one frame is clearly
    // written by that frame.
    core::Tarn_SaveLoad::SaveProgress();
    adder->addCoins = 2000;
    adder->addNow = true;
    Step(1);
    EXPECT_EQ(text->text, "700") << "the first step is shown in the frame that sees addNow";
    EXPECT_EQ(core::SaveData::Instance().Coins, 2500);
    EXPECT_EQ(SavedCoins(), 2500);
    Run(0.05f);  // halfway between steps from here on
    for (int step = 2; step <= 10; ++step) {
        Run(0.1f);
        EXPECT_EQ(text->text, std::to_string(500 + 200 * step)) << "step " << step;
        EXPECT_EQ(SavedCoins(), 2500) << "step " << step;
    }
}

}  // namespace

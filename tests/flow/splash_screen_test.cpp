// The splash screen: it loads the save once, fills its bar over waitTime seconds whatever the frame rate,
// then opens the next scene, or closes the app when the promotion feed says so.
#include "flow/splash_screen.h"

#include <cmath>
#include <string>

#include "core/games_info.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"
#include "flow_fixture.h"

namespace {

class SplashScreen : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteScene("MyMainMenu", R"({"objects": []})");
        core::GamesInfo::Instance() = core::GamesInfo();
    }
    void TearDown() override {
        core::GamesInfo::Instance() = core::GamesInfo();
        engine::SoundOutput::SetPause(false);
        FlowTest::TearDown();
    }
    // The splash scene's controller with its bar; it starts on the next frame.
    flow::Tarn_SplashScreen& Open(float waitTime, bool withBar = true) {
        auto* screen = engine::World::Get().CreateObject("Splash");
        auto* splash = screen->AddComponent<flow::Tarn_SplashScreen>();
        if (withBar) {
            bar_ = engine::World::Get().CreateObject("Bar", screen)->AddComponent<ui::Image>();
            bar_->fillLevel = 0.7f;  // whatever the scene says, the bar starts empty
            splash->splashProps.fillBar = bar_;
        }
        splash->splashProps.waitTime = waitTime;
        splash->splashProps.nextScene = flow::Scenes::MyMainMenu;
        return *splash;
    }
    // Frames of `dt` until the main menu opens (at most `limit` seconds); the time that took.
    static double SecondsUntilMainMenu(float dt, double limit = 10) {
        const double start = engine::Time::realSeconds();
        while (engine::SceneManager::ActiveScene() != "MyMainMenu" &&
               engine::Time::realSeconds() - start < limit)
            Step(1, dt);
        return engine::Time::realSeconds() - start;
    }
    ui::Image* bar_ = nullptr;
};

class SplashTiming : public SplashScreen, public ::testing::WithParamInterface<float> {};

TEST_P(SplashTiming, LeavesAfterWaitTimeWhateverTheFrameRate) {
    const float dt = GetParam();
    Open(3);
    Step(1, dt);
    EXPECT_NEAR(bar_->fillLevel, dt / 3, 1e-5) << "the bar starts empty and fills from the first frame";
    const double seconds = dt + SecondsUntilMainMenu(dt);
    EXPECT_GE(seconds, 3 - dt * 0.01);
    EXPECT_LE(seconds, 3 + dt * 1.01);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SplashTiming, ::testing::Values(1.0f / 24, 1.0f / 30, 1.0f / 60, 1.0f / 144, 0.5f),
                         [](const auto& info) { return "At" + std::to_string(std::lround(1 / info.param)) + "FramesASecond"; });

TEST_F(SplashScreen, UndoesAPauseLeftByThePreviousScene) {
    engine::Time::SetTimeScale(0);
    engine::SoundOutput::SetPause(true);
    Open(3);
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::SoundOutput::pause());
    // The first frame ran paused (its time scale was 0 until the splash started); three seconds follow.
    EXPECT_NEAR(SecondsUntilMainMenu(1.0f / 60), 3, 0.02);
}

TEST_F(SplashScreen, LoadsTheSaveFirstAndKeepsTheDisplayAwake) {
    Open(3);
    Step(1);
    EXPECT_TRUE(flow::GameManager::Instance().Initialized);
    EXPECT_TRUE(std::filesystem::exists(folder / "SavedGame.json"));
    EXPECT_TRUE(engine::App::displayKeptAwake());
}

TEST_F(SplashScreen, ASaveLoadedEarlierInTheRunIsNotLoadedAgain) {
    flow::GameManager::Instance().Initialized = true;
    Open(3);
    Step(1);
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.json"));
}

TEST_F(SplashScreen, TheFeedsQuitSwitchClosesTheAppInsteadOfMovingOn) {
    Open(3);
    Run(1);
    core::GamesInfo::Instance().adsData.quitGame = true;  // the feed arrives while the bar fills
    Run(1.5f);
    EXPECT_FALSE(engine::App::QuitRequested()) << "the switch is read only when the bar is full";
    Run(1);
    EXPECT_TRUE(engine::App::QuitRequested());
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "");
}

// A wait of zero or less in the scene settings means no wait, even on a first frame that ran paused.
class SplashNoWait : public SplashScreen, public ::testing::WithParamInterface<float> {};

TEST_P(SplashNoWait, LeavesOnTheFirstFrame) {
    engine::Time::SetTimeScale(0);
    Open(GetParam());
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyMainMenu");
}

INSTANTIATE_TEST_SUITE_P(WaitTimes, SplashNoWait, ::testing::Values(0.0f, -1.0f),
                         [](const auto& info) { return std::string(info.param == 0 ? "Zero" : "Negative"); });

TEST_F(SplashScreen, WithoutItsBarTheSplashStays) {
    Open(3, false);
    Run(6);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "");
}

}  // namespace

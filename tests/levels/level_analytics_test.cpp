// What the level screens report to the analytics hook, in order, for each way through them: the same text
// as scene name and identifier, with the level number where it belongs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/analytics_recorder.h"
#include "level_scene_fixture.h"
#include "levels/game_controller.h"
#include "levels/level_selection.h"

namespace {

// One way through a level screen: the scene to open, the level chosen beforehand, the action taken
// and the reports expected. The name becomes the test's suffix, so it must be unique and hold
// letters and digits only.
struct Route {
    const char* name;
    const char* scene;
    // Counts from zero while the identifiers count from one, so 2 is reported as
    // gameplay_3_started.
    int level;
    std::function<void()> act;
    std::vector<std::pair<std::string, std::string>> events;  // identifier, value
};

class LevelAnalytics : public LevelSceneTest, public ::testing::WithParamInterface<Route> {};

// The gameplay controller, its level's instruction dismissed.
levels::Tarn_GameController& Controller() {
    auto& controller = *engine::World::Get().FindPath("GameController")->FindComponent<levels::Tarn_GameController>();
    // Runs on each call, so the retry route, which fetches the controller twice, passes through
    // here again after the level has failed.
    controller.StartPlaying();
    return controller;
}
levels::Tarn_LevelSelection& Selection() { return *engine::World::Get().FindPath("LevelSelection")->FindComponent<levels::Tarn_LevelSelection>(); }

TEST_P(LevelAnalytics, ReportsEachStepOnce) {
    const Route& r = GetParam();
    // Must come before Open: the screen reports its start while opening, with the level number
    // taken from here.
    flow::GameManager::Instance().selectedLevel = r.level;
    // Clearing before Open drops what earlier tests recorded but keeps the start report, which is
    // the first entry each route expects.
    ads::AnalyticsRecorder::Shared().Clear();
    Open(r.scene, [&](core::SaveData& s) { s.LevelsUnlocked = 10; });
    r.act();
    Run(2);
    // The screen's own calls come first; the next screen's may follow once the load is through.
    std::vector<std::pair<std::string, std::string>> seen;
    for (const ads::AnalyticsEvent& e : ads::AnalyticsRecorder::Shared().Events()) {
        // Reads no further than the expected count. A repeated report inside that range still
        // fails: started, started does not match started, completed.
        if (seen.size() == r.events.size()) break;
        EXPECT_EQ(e.operation, "Event");
        EXPECT_EQ(e.sceneName, e.identifier);
        seen.emplace_back(e.identifier, e.value);
    }
    // Compares the whole lists, so a report that never came fails as well as a wrong or misplaced
    // one.
    EXPECT_EQ(seen, r.events);
}

using Events = std::vector<std::pair<std::string, std::string>>;
// LastLevelCompleted uses index 9, the last of the ten levels, where the completion identifier
// carries no number: gameplay_completed instead of gameplay_10_completed.
INSTANTIATE_TEST_SUITE_P(
    Routes, LevelAnalytics,
    ::testing::Values(
        Route{"SelectionPlay", "MyLevelSelection", 0, [] { Selection().PlayLevel(); },
              Events{{"level_selection_started", "started"}, {"level_selection_completed", "completed"}}},
        Route{"SelectionBack", "MyLevelSelection", 0, [] { Selection().BackBtn(); },
              Events{{"level_selection_started", "started"}, {"level_selection_to_player_selection", "completed"}}},
        Route{"LevelThreeCompleted", "MyGamePlay", 2, [] { Controller().LevelComplete(); },
              Events{{"gameplay_3_started", "started"}, {"gameplay_3_completed", "started"}}},
        Route{"LastLevelCompleted", "MyGamePlay", 9, [] { Controller().LevelComplete(); },
              Events{{"gameplay_10_started", "started"}, {"gameplay_completed", "started"}}},
        Route{"LevelTwoFailedThenRetried", "MyGamePlay", 1,
              [] {
                  Controller().LevelFailed();
                  // A second of play between failing and retrying. The lambda stands outside the
                  // fixture, so it relies on LevelSceneTest making Run public and static.
                  LevelSceneTest::Run(1);
                  Controller().RetryLevel();
              },
              Events{{"gameplay_2_started", "started"}, {"gameplay_2_failed", "completed"}, {"gameplay_to_replay_level", "completed"}}},
        Route{"NextLevel", "MyGamePlay", 0, [] { Controller().NextLevel(); },
              Events{{"gameplay_1_started", "started"}, {"gameplay_to_next_level", "completed"}}},
        Route{"MainMenu", "MyGamePlay", 0, [] { Controller().MainMenu(); },
              Events{{"gameplay_1_started", "started"}, {"gameplay_to_main_menu", "completed"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

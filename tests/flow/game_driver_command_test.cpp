// {"cmd":"game"} answers with every field of the in-memory game state.
#include <gtest/gtest.h>

#include "app/driver_session.h"
#include "flow/game_manager.h"

namespace {

// Gives four fields of the shared game state values unlike their defaults, asks the driver for the
// state and compares the answer as one JSON object, so a missing, extra or renamed field fails
// too. The singleton is reset at both ends because other tests use it.
TEST(GameDriverCommand, AnswersEveryField) {
    flow::GameManager& game = flow::GameManager::Instance();
    game = flow::GameManager();
    game.Initialized = true;
    game.selectedPlayer = 2;
    game.selectedLevel = 4;
    game.showStats = true;
    const auto answer = app::AnswerCommand(R"({"cmd":"game"})");
    ASSERT_EQ(answer["ok"], true) << answer;
    EXPECT_EQ(answer["value"], (nlohmann::json{{"Initialized", true}, {"objectivesAchieved", 0}, {"selectedPlayer", 2},
                                               {"selectedLevel", 4}, {"totalKills", 0}, {"selectedTexture", 0},
                                               {"stopPlaying", false}, {"showStats", true}}));
    game = flow::GameManager();
}

}  // namespace

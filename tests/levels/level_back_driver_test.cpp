// The back key on the level screens, pressed through the driver in the built game: on level selection it
// closes the unlock dialog, turns the events page back to the levels page, goes back one screen, and waits
// out the loading panel; in a level it pauses play, resumes a paused level, leaves a result panel for level
// selection as the panel's home button does, and does nothing while the instruction or loading shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/case_name.h"
#include "support/driven_game.h"

namespace {

using nlohmann::json;

json Tap(const char* path) { return {{"cmd", "tap"}, {"path", path}}; }
json Show(const char* path) {
    return {{"cmd", "call"}, {"path", path}, {"component", "SceneObject"}, {"method", "SetShown"}, {"args", {true}}};
}
json Wait(double seconds) { return {{"cmd", "wait"}, {"seconds", seconds}}; }

enum class Clock { Unchecked, Stopped, Running };

struct BackCase {
    const char* name;
    const char* scene;
    std::vector<json> before;                          // what the player does before pressing back
    const char* sceneAfter;                            // the screen shown a second after the press
    std::vector<std::pair<const char*, bool>> active;  // objects shown (true) or hidden (false) then
    Clock clock = Clock::Unchecked;                    // whether the level's clock goes on after the press
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

const char* const kStart = "Canvas/Instruction/Card/Start";

const BackCase kCases[] = {
    {"level selection goes back one screen", "MyLevelSelection", {}, "MyPlayerSelection", {}},
    {"events page returns to the levels page", "MyLevelSelection", {Tap("Canvas/Events")}, "MyLevelSelection",
     {{"Canvas/NormalPage", true}, {"Canvas/SpecialPage", false}, {"Canvas/Events", true}, {"Canvas/Levels", false}}},
    {"unlock dialog closes and leaves the events page", "MyLevelSelection",
     {Tap("Canvas/Events"), Tap("Canvas/SpecialPage/List/Event2/LockBadge/CoinBadge")}, "MyLevelSelection",
     {{"Canvas/UnlockDialog", false}, {"Canvas/SpecialPage", true}}},
    {"unlock dialog saying not enough coins closes", "MyLevelSelection",
     {Tap("Canvas/Events"), Tap("Canvas/SpecialPage/List/Event5/LockBadge/CoinBadge"),
      Tap("Canvas/UnlockDialog/Card/CoinOption")},
     "MyLevelSelection", {{"Canvas/UnlockDialog", false}, {"Canvas/SpecialPage", true}}},
    {"level selection ignores back while loading a level", "MyLevelSelection",
     {Tap("Canvas/NormalPage/Grid/Level01/Button"), Tap("Canvas/Play")}, "MyGamePlay", {}},
    {"instruction ignores back", "MyGamePlay", {}, "MyGamePlay",
     {{"Canvas/Instruction", true}, {"Canvas/PausePanel", false}}},
    {"play pauses", "MyGamePlay", {Tap(kStart), Wait(1.5)}, "MyGamePlay", {{"Canvas/PausePanel", true}}, Clock::Stopped},
    {"pause panel resumes", "MyGamePlay", {Tap(kStart), Wait(1.5), Tap("Canvas/Pause")}, "MyGamePlay",
     {{"Canvas/PausePanel", false}}, Clock::Running},
    {"completion panel goes to level selection", "MyGamePlay", {Tap(kStart), Show("Canvas/CompletePanel")},
     "MyLevelSelection", {}},
    {"failure panel goes to level selection", "MyGamePlay", {Tap(kStart), Show("Canvas/FailPanel")},
     "MyLevelSelection", {}},
    {"game complete panel goes to level selection", "MyGamePlay", {Tap(kStart), Show("Canvas/GameCompletePanel")},
     "MyLevelSelection", {}},
    {"level ignores back while loading level selection", "MyGamePlay",
     {Tap(kStart), Tap("Canvas/Pause"), Tap("Canvas/PausePanel/Card/Home")}, "MyLevelSelection", {}},
};

class LevelBack : public ::testing::TestWithParam<BackCase> {
protected:
    json Ask(DrivenGame& game, const json& command) {
        const json answer = game.Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    std::string Clock(DrivenGame& game) {
        return game.Ask({{"cmd", "get"}, {"path", "Canvas/TimerPlate/Time"}, {"component", "Text"}, {"field", "text"}})
            .value("value", "");
    }
};

TEST_P(LevelBack, BackDoesWhatTheScreenShows) {
    const BackCase& c = GetParam();
    DrivenGame game(SmallFrame({"--scene", c.scene}));
    Ask(game, {{"cmd", "step"}, {"frames", 2}});
    for (const json& command : c.before) Ask(game, command);
    const std::string clockBefore = c.clock == Clock::Unchecked ? "" : Clock(game);
    Ask(game, {{"cmd", "back"}});
    Ask(game, Wait(2.5));
    EXPECT_EQ(Ask(game, {{"cmd", "step"}, {"frames", 1}})["scene"], c.sceneAfter);
    for (const auto& [path, shown] : c.active)
        EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", path}}).value("shown", !shown), shown) << path;
    if (c.clock == Clock::Stopped) {
        EXPECT_EQ(Clock(game), clockBefore) << "a paused level's clock stands";
    }
    if (c.clock == Clock::Running) {
        EXPECT_NE(Clock(game), clockBefore) << "a resumed level's clock goes on";
    }
    if (c.scene == std::string("MyLevelSelection") && c.sceneAfter == c.scene) {
        EXPECT_EQ(Ask(game, {{"cmd", "save"}})["value"]["Coins"], 2000) << "closing the dialog buys nothing";
    }
    Ask(game, {{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelBack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return support::CaseName(info.param.name); });

}  // namespace

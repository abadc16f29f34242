// Quitting at any moment of start-up ends the game cleanly: the built game under the driver is stopped
// after N frames of the consent dialog, the splash with its pending ad loads, and the title screen, and
// always exits 0 with nothing reported on the way out (a double free at exit used to abort it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driven_game.h"

using json = nlohmann::json;

namespace {

struct QuitMoment {
    const char* answer;  // the consent button tapped first, or nullptr to quit on the dialog
    int frames;          // frames run after that, then quit
    bool endOfInput;     // quit by closing the command stream instead of a quit command
};

std::string MomentName(const ::testing::TestParamInfo<QuitMoment>& info) {
    const QuitMoment& m = info.param;
    return std::string(m.answer ? std::string("After") + m.answer : "OnTheDialog") + std::to_string(m.frames) +
           "Frames" + (m.endOfInput ? "ThenEndOfInput" : "");
}

class QuitAnytime : public ::testing::TestWithParam<QuitMoment> {};

TEST_P(QuitAnytime, ExitsZero) {
    const QuitMoment& m = GetParam();
    DrivenGame game(SmallFrame());
    ASSERT_EQ(game.Ask({{"cmd", "step"}})["scene"], "Consent");
    if (m.answer) {
        ASSERT_EQ(game.Ask({{"cmd", "tap"}, {"path", std::string("Canvas/Dialog/Card/") + m.answer}})["ok"], true);
    }
    if (m.frames > 0) {
        ASSERT_EQ(game.Ask({{"cmd", "step"}, {"frames", m.frames}})["ok"], true);
    }
    if (m.endOfInput) {
        game.CloseInput();
    } else {
        EXPECT_EQ(game.Ask({{"cmd", "quit"}})["ok"], true);
    }
    EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput().substr(0, 4000);
}

std::vector<QuitMoment> Moments() {
    std::vector<QuitMoment> moments = {{nullptr, 0, false}, {nullptr, 1, false}, {nullptr, 30, false}};
    // The splash fills for three seconds (180 frames) while both networks load; the title screen follows.
    for (int frames : {0, 1, 30, 60, 90, 120, 150, 156, 162, 168, 174, 180, 186, 192, 210, 240, 360, 600})
        moments.push_back({"No", frames, false});
    for (int frames : {60, 170, 185, 300}) moments.push_back({"Yes", frames, false});
    for (int frames : {170, 185}) moments.push_back({"No", frames, true});
    return moments;
}
INSTANTIATE_TEST_SUITE_P(StartUp, QuitAnytime, ::testing::ValuesIn(Moments()), MomentName);

}  // namespace

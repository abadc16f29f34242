// What each menu screen reports to the analytics hook, word for word: its start as it opens, and its
// completion when the player leaves it through its loading bar. QA's dashboards key on these texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/analytics_recorder.h"
#include "menu_fixture.h"
#include "support/case_name.h"

namespace {

// Opens each menu screen, fires the button that leaves it and compares the start and completion
// events with the expected list. Reported holds the four compared texts of an event; its
// memberwise equality lets whole lists be compared, so order and number count as well as wording.
struct Reported {
    std::string operation;
    std::string sceneName;
    std::string identifier;
    std::string value;
    bool operator==(const Reported&) const = default;
};

// Lets a failed comparison print readable events. It stays in the namespace of Reported, where
// GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Reported& r) {
    return out << r.operation << "(" << r.sceneName << ", " << r.identifier << ", " << r.value << ")";
}

struct AnalyticsCase {
    const char* name;
    const char* scene;
    const char* leaveBy;  // the button that starts the loading bar
    std::vector<Reported> expected;
};

class MenuAnalytics : public MenuTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(MenuAnalytics, ReportsItsStartAndItsCompletionInTheseWords) {
    const AnalyticsCase& c = GetParam();
    // Comes before Open so that the screen takes the record as already loaded.
    Held(2000);
    Open(c.scene);
    // Fires the button's handler directly, so neither the daily reward window over the menu nor an
    // entry scrolled out of view can get in the way.
    Click(c.leaveBy);
    Frames(1);
    std::vector<Reported> reported;
    for (const ads::AnalyticsEvent& e : ads::AnalyticsRecorder::Shared().Events())
        if (e.operation == "EventStarted" || e.operation == "EventCompleted")
            reported.push_back({e.operation, e.sceneName, e.identifier, e.value});
    EXPECT_EQ(reported, c.expected);
}

const Reported kMenuStarted{"EventStarted", "MainMenu:Started", "MainMenu:Started", "Started"};
const Reported kMenuCompleted{"EventCompleted", "MainMenu:Completed", "MainMenu:Completed", "Completed"};

// Mode selection expects its start alone; since the lists must be equal, a completion reported
// there would fail the case.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuAnalytics,
    ::testing::Values(
        AnalyticsCase{"main menu play", "MyMainMenu", "Canvas/Menu/Play", {kMenuStarted, kMenuCompleted}},
        AnalyticsCase{"main menu challenges", "MyMainMenu", "Canvas/Menu/Challenges", {kMenuStarted, kMenuCompleted}},
        AnalyticsCase{"mode selection",
                      "ModeSelection",
                      "Canvas/Modes/Fashion",
                      {{"EventStarted", "ModeSelection:Started", "ModeSelection:Started", "Started"}}},
        AnalyticsCase{"character selection",
                      "MyPlayerSelection",
                      "Canvas/Characters/Viewport/Content/Mia",
                      {{"EventStarted", "WhiteCharacterSelection:Started", "WhiteCharacterSelection:Started", "Started"},
                       {"EventCompleted", "WhiteCharacterSelection:Completed", "WhiteCharacterSelection:Completed",
                        "Completed"}}}),
    support::ByName{});

}  // namespace

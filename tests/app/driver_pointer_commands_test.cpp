// The driver's finger in-process: a tap presses only what it names (a point covered by something else is
// refused with what lies on top), and a press can be held across commands (press, move, release), so a
// script can stop or quit in the middle of a drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "engine/registry.h"
#include "engine/ui/ui_fixture.h"

namespace {

using nlohmann::json;

class DriverClicks : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
STYLEDUEL_TEST_COMPONENT(DriverClicks) {
    t.Field("clicks", &DriverClicks::clicks);
    t.Method("Count", &DriverClicks::Count);
}

// A Done button with a caption, a list entry with a button of its own, and a modal shade (hidden until a
// case shows it) drawn over both.
constexpr const char* kScene = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"type": "DriverClicks"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Done", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 200]}, "position": [100, 100, 0],
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "component": "DriverClicks", "method": "Count"}]}],
     "children": [{"name": "Caption", "rect": {"stretch": true}, "components": [{"type": "Text", "text": "Done"}]},
                  {"name": "Tick", "rect": {"anchor": [0.5, 0.5], "size": [50, 50]}, "components": [{"type": "Image"}]}]},
    {"name": "Shade", "shown": false, "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1080, 600]},
     "position": [0, 0, 0], "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}]}
  ]}]})";

class DriverPointer : public ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(kScene);
        Step(1);
    }
    static json Ask(const json& command) { return app::AnswerCommand(command.dump()); }
    static int Clicks() { return Get<DriverClicks>("Probe").clicks; }
};

TEST_F(DriverPointer, ATapPressesOnlyWhenItsPointLandsOnTheNamedObjectOrInsideIt) {
    struct Case {
        const char* what;
        const char* path;
        bool shaded;
        const char* hitOrError;  // the hit when it presses, else the start of the error
    };
    const Case cases[] = {
        {"the button itself", "Canvas/Done", false, "Canvas/Done/Tick"},
        {"an image inside it", "Canvas/Done/Tick", false, "Canvas/Done/Tick"},
        {"a caption that takes no presses: the button under it is not what was named", "Canvas/Done/Caption", false,
         "Canvas/Done/Caption is covered at ("},
        {"a modal shade on top", "Canvas/Done", true, "Canvas/Done is covered at ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Find("Canvas/Shade").SetShown(c.shaded);
        const int before = Clicks();
        const json answer = Ask({{"cmd", "tap"}, {"path", c.path}});
        const bool presses = std::string(c.hitOrError).find(" is covered") == std::string::npos;
        ASSERT_EQ(answer["ok"], presses) << answer;
        if (presses) {
            EXPECT_EQ(answer["hit"], c.hitOrError);
            EXPECT_EQ(Clicks(), before + 1);
        } else {
            const std::string error = answer["error"];
            EXPECT_EQ(error.rfind(c.hitOrError, 0), 0u) << error;
            EXPECT_NE(error.find(c.shaded ? "lands on Canvas/Shade" : "lands on Canvas/Done"), std::string::npos) << error;
            EXPECT_EQ(Clicks(), before) << "nothing is pressed";
        }
    }
}

TEST_F(DriverPointer, APressHeldAcrossCommandsClicksOnlyWhenReleasedWhereItStarted) {
    const json pressed = Ask({{"cmd", "press"}, {"path", "Canvas/Done"}});
    ASSERT_EQ(pressed["ok"], true) << pressed;
    EXPECT_EQ(pressed["hit"], "Canvas/Done/Tick");
    EXPECT_EQ(Ask({{"cmd", "press"}, {"at", {1, 1}}})["error"], "a press is already held: release it first");
    Step(3);  // frames pass with the finger down
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Ask({{"cmd", "release"}})["ok"], true);
    EXPECT_EQ(Clicks(), 1);

    const engine::Vec2 far = Screen({900, 1800});
    ASSERT_EQ(Ask({{"cmd", "press"}, {"path", "Canvas/Done"}})["ok"], true);
    EXPECT_EQ(Ask({{"cmd", "move"}, {"to", {far.x, far.y}}})["ok"], true);
    EXPECT_EQ(Ask({{"cmd", "release"}})["ok"], true);
    EXPECT_EQ(Clicks(), 1) << "released away from the button";

    for (const char* command : {"move", "release"}) {
        const json answer = Ask({{"cmd", command}, {"to", {1, 1}}});
        EXPECT_EQ(answer["error"], std::string("no press is held: ") + command + " follows a press") << answer;
    }
    Find("Canvas/Shade").SetShown(true);
    const json covered = Ask({{"cmd", "press"}, {"path", "Canvas/Done"}});
    EXPECT_EQ(covered["ok"], false) << covered;
    EXPECT_FALSE(ui::PointerInput::IsDown()) << "a refused press leaves the finger up";
}

}  // namespace

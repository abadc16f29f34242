// Buttons fire once for a press and release on them, and never when inactive, not interactable, released
// elsewhere or pressed elsewhere; presses reach the topmost hit test target and bubble up to the button.
#include <functional>
#include <string>

#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Feeds pointer events to the buttons of a scene written as JSON and counts what comes out. Button
// A's onClick is bound to the probe's Count, so a click travels from PointerInput through the hit
// test and the button to the binding, and shows up in the probe's counter. Points are given in
// canvas units and turned into screen positions first. Engine and PointerInput keep static state,
// so the table of cases resets both before it loads the scene again.
class ClickProbe : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// The strings are the names a scene uses: kScene asks for the type "ClickProbe" and binds A's
// onClick to the method "Count", so a rename here has to be made there too.
STYLEDUEL_TEST_COMPONENT(ClickProbe) {
    t.Field("clicks", &ClickProbe::clicks);
    t.Method("Count", &ClickProbe::Count);
}

// A at the left, B at the right, a cover over A (not a hit test target unless a case says so), a hidden
// panel B opens, and a caption on A.
constexpr const char* kScene = R"({"objects": [
  {"name": "Probe", "id": "probe", "components": [{"type": "ClickProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 200]}, "position": [100, 100, 0],
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": {"ref": "probe"}, "component": "ClickProbe", "method": "Count"}]}],
     "children": [{"name": "Caption", "rect": {"stretch": true}, "components": [{"type": "Text", "text": "A"}]}]},
    {"name": "B", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 200]}, "position": [600, 100, 0],
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": {"ref": "panel"}, "component": "SceneObject", "method": "SetShown", "arg": true}]}]},
    {"name": "Cover", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [300, 300]}, "position": [50, 50, 0],
     "components": [{"type": "Image", "color": [1, 1, 1, 0.2], "takesTaps": false}]},
    {"name": "Panel", "id": "panel", "shown": false, "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
     "position": [100, 1000, 0], "components": [{"type": "Image"}]}
  ]}]})";

// All in canvas units. A covers x 100 to 500 and y 100 to 300, the cover 50 to 350 both ways, so
// kOnA lies on both; kOnB lies on B, clear of the cover, and kNowhere below everything.
constexpr engine::Vec2 kOnA{300, 200}, kOnB{800, 200}, kNowhere{500, 1500};

// The helpers are public because the case tables call them through a ButtonClicks&, and a test
// class derived from it could not reach protected members that way.
class ButtonClicks : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        Load(kScene);
        Step(1);
    }
    int Clicks() { return Get<ClickProbe>("Probe").clicks; }
    void Press(engine::Vec2 canvas) { PointerInput::Press(Screen(canvas)); }
    void Move(engine::Vec2 canvas) { PointerInput::Move(Screen(canvas)); }
    void Release(engine::Vec2 canvas) { PointerInput::Release(Screen(canvas)); }
};

TEST_F(ButtonClicks, FireOnlyForAPressAndReleaseOnAnAbleButton) {
    struct Case {
        const char* what;
        std::function<void(ButtonClicks&)> arrange;
        std::function<void(ButtonClicks&)> act;
        int clicks;
    };
    auto tapA = [](ButtonClicks& t) { t.TapCanvas(kOnA); };
    auto nothing = [](ButtonClicks&) {};
    const Case cases[] = {
        {"press and release on it", nothing, tapA, 1},
        {"on the caption, which lets the press through", nothing,
         [](ButtonClicks& t) { t.TapCanvas({150, 120}); }, 1},
        {"two taps in one frame", nothing, [](ButtonClicks& t) {
             // Both taps arrive before a single frame, so each event has to be handled in turn;
             // keeping just the latest pointer state would lose a click.
             PointerInput::Tap(Screen(kOnA));
             PointerInput::Tap(Screen(kOnA));
             t.Step(1);
         }, 2},
        {"inactive", [](ButtonClicks& t) { t.Find("Canvas/A").SetShown(false); }, tapA, 0},
        {"parent inactive", [](ButtonClicks& t) { t.Find("Canvas").SetShown(false); }, tapA, 0},
        {"not interactable", [](ButtonClicks& t) { t.Get<Button>("Canvas/A").SetInteractable(false); }, tapA, 0},
        {"button component disabled", [](ButtonClicks& t) { t.Get<Button>("Canvas/A").SetEnabled(false); }, tapA, 0},
        {"released outside", nothing, [](ButtonClicks& t) {
             t.Press(kOnA);
             t.Release(kNowhere);
             t.Step(1);
         }, 0},
        {"pressed on another button", nothing, [](ButtonClicks& t) {
             // The release alone is no click: the button under it must be the one that took the
             // press.
             t.Press(kOnB);
             t.Release(kOnA);
             t.Step(1);
         }, 0},
        {"pressed on nothing", nothing, [](ButtonClicks& t) {
             t.Press(kNowhere);
             t.Release(kOnA);
             t.Step(1);
         }, 0},
        {"wandered off and came back", nothing, [](ButtonClicks& t) {
             // Leaving the button does not cancel the press; what counts is where it ends.
             t.Press(kOnA);
             t.Move(kNowhere);
             t.Move(kOnA);
             t.Release(kOnA);
             t.Step(1);
         }, 1},
        {"made not interactable while held", nothing, [](ButtonClicks& t) {
             // The step lets the button take the press while it is still interactable, so it is
             // the later change that has to drop it.
             t.Press(kOnA);
             t.Step(1);
             t.Get<Button>("Canvas/A").SetInteractable(false);
             t.Release(kOnA);
             t.Step(1);
         }, 0},
        {"made interactable while held", [](ButtonClicks& t) { t.Get<Button>("Canvas/A").SetInteractable(false); },
         [](ButtonClicks& t) {
             // The reverse order: a press refused at the start is not made good by the button
             // becoming able before the release.
             t.Press(kOnA);
             t.Step(1);
             t.Get<Button>("Canvas/A").SetInteractable(true);
             t.Release(kOnA);
             t.Step(1);
         }, 0},
        {"a cover that takes presses", [](ButtonClicks& t) { t.Get<Image>("Canvas/Cover").takesTaps = true; }, tapA, 0},
        {"the cover hidden", [](ButtonClicks& t) {
             t.Get<Image>("Canvas/Cover").takesTaps = true;
             t.Find("Canvas/Cover").SetShown(false);
         }, tapA, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter, flags and shown state of the last case would otherwise leak into the next
        // one. The pointer is reset on its own, so that no press is carried over either.
        engine::Engine::Reset();
        PointerInput::Reset();
        Load(kScene);
        Step(1);
        c.arrange(*this);
        c.act(*this);
        EXPECT_EQ(Clicks(), c.clicks);
    }
}

TEST_F(ButtonClicks, TopmostObjectWinsTheHitTest) {
    EXPECT_EQ(PointerInput::ObjectAt(Screen(kOnA)), &Find("Canvas/A")) << "the cover lets presses through";
    Get<Image>("Canvas/Cover").takesTaps = true;
    EXPECT_EQ(PointerInput::ObjectAt(Screen(kOnA)), &Find("Canvas/Cover"));
    // x = 450 is still on A but to the right of the cover's edge at 350.
    EXPECT_EQ(PointerInput::ObjectAt(Screen({450, 200})), &Find("Canvas/A")) << "outside the cover";
    EXPECT_EQ(PointerInput::ObjectAt(Screen(kNowhere)), nullptr);
    // Canvas has four children, A, B, Cover and Panel, so place 3 is the last; later siblings are
    // drawn over earlier ones and win the hit test.
    Find("Canvas/A").SetChildOrder(3);
    EXPECT_EQ(PointerInput::ObjectAt(Screen(kOnA)), &Find("Canvas/A")) << "now drawn last";
}

TEST_F(ButtonClicks, BindingsAndRunTimeHandlersBothRunAndDescribeThemselves) {
    int extra = 0;
    engine::Listeners& clicks = Get<Button>("Canvas/A").onClick;
    // Describe lists the scene's bindings first and the run-time handlers after them in the order
    // added, so this count is also the index of the first handler.
    const std::size_t bound = clicks.bindings.size();
    clicks.AddListener([&] { ++extra; }, "Counter.Add(1)");
    const int unlabelled = clicks.AddListener([] {});
    std::vector<std::string> calls = clicks.Describe();
    ASSERT_EQ(calls.size(), bound + 2);
    EXPECT_EQ(calls[bound], "Counter.Add(1)");
    EXPECT_EQ(calls[bound + 1], "(code)") << "a handler without a label still shows up";
    clicks.RemoveListener(unlabelled);
    EXPECT_EQ(clicks.Describe().size(), bound + 1);
    TapCanvas(kOnA);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(extra, 1);
    EXPECT_FALSE(Find("Canvas/Panel").isShown());
    TapCanvas(kOnB);
    EXPECT_TRUE(Find("Canvas/Panel").isShown()) << "B opens the hidden panel";
}

TEST_F(ButtonClicks, PressedAndDisabledLooksTintTheTarget) {
    Button& a = Get<Button>("Canvas/A");
    // This Image is the component on the button; the engine::Image values below are pictures of
    // the rendered pixels.
    Image& look = Get<Image>("Canvas/A");
    Press(kOnA);
    Step(1);
    EXPECT_TRUE(a.pressed());
    EXPECT_EQ(look.stateTint(), a.pressedColor);
    EXPECT_EQ(look.color, (engine::Color{1, 1, 1, 1})) << "the scene's own colour is kept";
    const engine::Image held = media_->renderer().ReadPixels();
    Release(kOnA);
    Step(1);
    EXPECT_EQ(look.stateTint(), a.normalColor);
    const engine::Image released = media_->renderer().ReadPixels();
    // The point compared is on A but outside the cover, so the cover's translucent white does not
    // blend into it.
    EXPECT_LT(At(held, {450, 250}).r, At(released, {450, 250}).r) << "held looks darker on screen";
    // Written as a field, as the driver does: the look follows at once, with no per-frame check, and a press
    // held meanwhile can no longer click.
    const int clicked = Clicks();
    Press(kOnA);
    Step(1);
    ASSERT_TRUE(a.pressed());
    // Drops the held press as well as changing the tint. Turning the field back restores only the
    // tint, so the release below finds no press to complete.
    WriteField(a, "interactable", false);
    EXPECT_EQ(look.stateTint(), a.disabledColor);
    EXPECT_FALSE(a.pressed());
    WriteField(a, "interactable", true);
    EXPECT_EQ(look.stateTint(), a.normalColor);
    Release(kOnA);
    Step(1);
    EXPECT_EQ(Clicks(), clicked) << "the press was taken before the button turned back";
}

}  // namespace
}  // namespace ui::testing

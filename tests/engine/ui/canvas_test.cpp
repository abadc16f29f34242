// The canvas shows the whole 1080x1920 reference on any output and covers the output edge to edge.
#include <cmath>

#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Loads a canvas at several output sizes and compares its scale, its root rect and the screen
// positions of its children with figures worked out by hand. The scale is the smaller of
// width/1080 and height/1920, which makes the reference fit; dividing the output by it gives the
// logical canvas size, so spare room shows up as extra canvas units on one axis. Drawing order and
// hit testing across two canvases are checked too, as is an object that has no rect.
class CanvasScaling : public UiTest {};

constexpr const char* kCorners = R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "TopLeft", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]}},
    {"name": "BottomRight", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 100]}},
    {"name": "Middle", "rect": {"anchor": [0.5, 0.5], "size": [1080, 1920]}}
  ]}]})";

TEST_F(CanvasScaling, CoversPhoneAndTabletOutputs) {
    struct Case {
        const char* device;
        engine::Size output;
        float scale;
        engine::Vec2 logical;
    };
    // For the tablet, 768/1080 is 0.711 and 1024/1920 is 0.533; the smaller wins, and 768 divided
    // by it gives a logical width of 1440.
    const Case cases[] = {
        {"reference", {1080, 1920}, 1.0f, {1080, 1920}},
        {"tall phone", {540, 1170}, 0.5f, {1080, 2340}},
        {"tablet 3:4", {768, 1024}, 1024.0f / 1920, {1440, 1920}},
        {"landscape window", {800, 600}, 600.0f / 1920, {2560, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        engine::Engine::Reset();
        UseOutput(c.output);
        Load(kCorners);
        Canvas& canvas = Get<Canvas>("Canvas");
        EXPECT_FLOAT_EQ(canvas.Mapping().scale, c.scale);
        const engine::Rect root = Find("Canvas").WorldRect();
        EXPECT_NEAR(root.x, 0, 1e-3);
        EXPECT_NEAR(root.y, 0, 1e-3);
        EXPECT_NEAR(root.w, c.logical.x, 0.01);
        EXPECT_NEAR(root.h, c.logical.y, 0.01);
        // Anchored corners reach the output's corners.
        const engine::Vec2 topLeft = *Canvas::ScreenCenterOf(Find("Canvas/TopLeft"));
        const engine::Vec2 bottomRight = *Canvas::ScreenCenterOf(Find("Canvas/BottomRight"));
        // A 100-unit square in a corner has its centre 50 units in, which is 25 pixels on the tall
        // phone at scale 0.5: the two centres are (25, 25) and (515, 1145).
        EXPECT_NEAR(topLeft.x, 50 * c.scale, 0.01);
        EXPECT_NEAR(topLeft.y, 50 * c.scale, 0.01);
        EXPECT_NEAR(bottomRight.x, c.output.w - 50 * c.scale, 0.01);
        EXPECT_NEAR(bottomRight.y, c.output.h - 50 * c.scale, 0.01);
        // The whole reference area fits on screen, centred.
        const engine::Rect middle = Find("Canvas/Middle").WorldRect();
        const engine::Vec2 a = canvas.ScreenFromCanvas({middle.x, middle.y});
        const engine::Vec2 b = canvas.ScreenFromCanvas({middle.x + middle.w, middle.y + middle.h});
        EXPECT_GE(a.x, -0.01);
        EXPECT_GE(a.y, -0.01);
        EXPECT_LE(b.x, c.output.w + 0.01);
        EXPECT_LE(b.y, c.output.h + 0.01);
        // Equal margins left and right: on the tablet 1440 - 1080 leaves 180 units a side, or 96
        // pixels, so a.x is 96 and b.x is 672.
        EXPECT_NEAR(a.x, c.output.w - b.x, 0.01);
        // Converting back lands where it started.
        const engine::Vec2 back = canvas.CanvasFromScreen(canvas.ScreenFromCanvas({321, 654}));
        EXPECT_NEAR(back.x, 321, 1e-3);
        EXPECT_NEAR(back.y, 654, 1e-3);
    }
}

TEST_F(CanvasScaling, HigherSortingOrderDrawsOnTopAndTakesThePress) {
    // The overlay's root comes first (as a persistent one would), yet its order puts it above the screen.
    Load(R"({"objects": [
      {"name": "Overlay", "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [
        {"name": "Cover", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [500, 500]},
         "components": [{"type": "Image", "color": "#0000ff"}]}]},
      {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
        {"name": "Back", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]}]}]})");
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {250, 250}), kBlue);
    EXPECT_EQ(At(frame, {750, 750}), kRed);
    // The hit test has to follow the same order as the drawing, or a press would go to something
    // covered at that point.
    EXPECT_EQ(PointerInput::ObjectAt(Screen({250, 250})), &Find("Overlay/Cover"));
    EXPECT_EQ(PointerInput::ObjectAt(Screen({750, 750})), &Find("Screen/Back"));
}

TEST_F(CanvasScaling, ObjectWithoutRectHasNoTapPoint) {
    Load(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
             "children": [{"name": "Plain"}]}]})");
    // Callers have to check the optional before they dereference it; the corner checks above can
    // skip that because their objects have rects.
    EXPECT_FALSE(Canvas::ScreenCenterOf(Find("Canvas/Plain")).has_value());
}

}  // namespace
}  // namespace ui::testing

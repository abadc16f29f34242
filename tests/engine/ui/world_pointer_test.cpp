// Presses below the UI: a level object with a 2D box collider hears the press through the main 2D camera
// where no graphic takes it.
#include <gtest/gtest.h>

#include "engine/camera/camera2d.h"
#include "engine/registry.h"
#include "engine/ui/pointer_handlers.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Counts the presses that reach its object.
class PressCounter : public engine::Component, public PointerPressHandler {
public:
    int presses = 0;
    void OnPointerPress(const PointerEvent&) override { ++presses; }
};
STYLEDUEL_TEST_COMPONENT(PressCounter) {}

// A camera 20 units high on the 108x192 output (one unit is 9.6 pixels), a world box at the centre, one
// higher up under a canvas picture that covers the top of the screen.
constexpr const char* kScene = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera2D", "size": 10}]},
  {"name": "Box", "components": [{"type": "CollisionBox", "size": [4, 4]}, {"type": "PressCounter"}]},
  {"name": "High", "position": [0, 6, 0], "components": [{"type": "CollisionBox", "size": [4, 4]}, {"type": "PressCounter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Top", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 0.4], "size": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 1, 1]}, {"type": "PressCounter"}]}]}]})";

TEST_F(UiTest, APressWhereNoGraphicIsReachesTheColliderUnderIt) {
    Load(kScene);
    Step(1);
    const engine::Camera2D& camera = *engine::Camera2D::main();
    const auto press = [&](engine::Vec3 world) {
        const engine::Vec3 p = camera.WorldToScreen(world);
        PointerInput::Press({p.x, p.y});
        PointerInput::Release({p.x, p.y});
        PointerInput::Process();
    };
    press({0, 0, 0});
    EXPECT_EQ(Get<PressCounter>("Box").presses, 1);
    press({0, 6, 0});  // under the canvas's blue top: the graphic takes it
    EXPECT_EQ(Get<PressCounter>("Canvas/Top").presses, 1);
    EXPECT_EQ(Get<PressCounter>("High").presses, 0);
    press({6, -6, 0});  // nothing there
    EXPECT_EQ(Get<PressCounter>("Box").presses, 1);
    Find("Camera").SetShown(false);
    press({0, 0, 0});
    EXPECT_EQ(Get<PressCounter>("Box").presses, 1) << "without a camera the world takes no presses";
}

}  // namespace
}  // namespace ui::testing

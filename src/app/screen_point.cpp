/*
 * Turns a shown object into one output point: the canvas answers first, and the main 2D camera is
 * asked only when the canvas has no centre for it.
 */
#include "app/screen_point.h"

#include "engine/camera/camera2d.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace app {

std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject& object) {
    if (!object.isShownInTree()) return std::nullopt;
    if (const auto centre = ui::Canvas::ScreenCenterOf(object)) return centre;
    const engine::Camera2D* camera = engine::Camera2D::main();
    if (!camera) return std::nullopt;
    const engine::Vec3 p = camera->WorldToScreen(object.position());
    return engine::Vec2{p.x, p.y};
}

}  // namespace app

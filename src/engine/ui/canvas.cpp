/*
 * Scales canvases from their reference resolution to the output, fits root canvases to it, and
 * orders the world's roots for drawing. Mapping supplies the scale that Fit divides by to get the
 * logical size and that ScreenCenterOf uses to convert a laid-out rect to screen coordinates.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/services.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace ui {

STYLEDUEL_COMPONENT(Canvas) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("sortingOrder", &Canvas::sortingOrder);
}

CanvasMapping Canvas::MappingFor(engine::Size output, engine::Vec2 reference) {
    if (output.w <= 0 || output.h <= 0 || reference.x <= 0 || reference.y <= 0) return {};
    // The smaller ratio keeps the whole reference area visible. A 1440 by 3200 output with a 1080
    // by 1920 reference gives min(1.333, 1.667) = 1.333, and Fit then makes the root 1080 by 2400
    // logical units.
    return {std::min(static_cast<float>(output.w) / reference.x, static_cast<float>(output.h) / reference.y), {}};
}

CanvasMapping Canvas::Mapping() const {
    const engine::Renderer* renderer = engine::Services::Get().renderer;
    // Without a renderer the reference stands in for the output, so a whole-number reference maps
    // at scale 1.
    const engine::Size output = renderer ? renderer->OutputSize()
                                         : engine::Size{static_cast<int>(referenceResolution.x),
                                                        static_cast<int>(referenceResolution.y)};
    return MappingFor(output, referenceResolution);
}

void Canvas::Fit() {
    engine::SceneObject& o = sceneObject();
    if (o.parent()) return;  // a nested canvas lays out inside its parent like any UI object
    const engine::Renderer* renderer = engine::Services::Get().renderer;
    const CanvasMapping m = Mapping();
    const engine::Vec2 logical = renderer ? engine::Vec2{renderer->OutputSize().w / m.scale, renderer->OutputSize().h / m.scale}
                                          : referenceResolution;
    // Whatever pivot the scene gave, the rect's top-left corner sits at the output's. A fitted canvas is
    // left untouched, so the layout pass sees no change.
    const engine::RectLayout& now = std::as_const(o).rect();
    // The offset places the pivot, not the corner: a pivot of (0.5, 0.5) on a 1080 by 2400 canvas
    // goes to (540, 1200), which puts the top-left corner at (0, 0). The depth is kept.
    const engine::Vec3 at{now.pivot.x * logical.x, now.pivot.y * logical.y, o.localOffset.z};
    if (o.hasRect() && now.sizeOffset == logical && o.localOffset == at) return;
    o.rect().sizeOffset = logical;
    o.localOffset = at;
}

Canvas* Canvas::Of(const engine::SceneObject& object) {
    // The climb goes to the topmost object, so a nested canvas is passed over and the result is
    // null when the root itself has none.
    const engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->FindComponent<Canvas>();
}

CanvasMapping Canvas::MappingOf(const engine::SceneObject& object) {
    const Canvas* canvas = Of(object);
    return canvas ? canvas->Mapping() : CanvasMapping{};
}

std::optional<engine::Vec2> Canvas::ScreenCenterOf(const engine::SceneObject& object) {
    if (!object.hasRect()) return std::nullopt;
    // Layout has to be brought up to date before WorldRect is read, or the centre could come from
    // an outdated rect.
    Layout::Refresh();
    return MappingOf(object).ToScreen(object.WorldRect().Center());
}

void Canvas::RootsInDrawOrder(std::vector<engine::SceneObject*>& out) {
    out.clear();
    for (const auto& root : engine::World::Get().roots()) out.push_back(root.get());
    auto order = [](const engine::SceneObject* o) {
        const Canvas* c = o->FindComponent<Canvas>();
        // A root without a canvas sorts as 0, so canvases with negative orders come before it.
        return c ? c->sortingOrder : 0;
    };
    // A stable insertion sort: few roots, and unlike std::stable_sort it never allocates per frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        engine::SceneObject* moving = out[i];
        const int key = order(moving);
        std::size_t j = i;
        // The strict comparison keeps roots of equal order in world order: orders 5, 0, 5, 0
        // become 0, 0, 5, 5 with each pair in its former sequence.
        for (; j > 0 && order(out[j - 1]) > key; --j) out[j] = out[j - 1];
        out[j] = moving;
    }
}

}  // namespace ui

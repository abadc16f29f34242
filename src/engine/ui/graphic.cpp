/*
 * Works out where a graphic lands on screen and whether a press hits it. Presses are tested in
 * canvas units against the world rect, so a card narrowed by a flip still takes them over its full
 * rect. Drawing scales that rect to pixels and flattens it, and hands the turn about z to the
 * renderer as an option.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object.h"
#include "engine/ui/clipper.h"

namespace ui {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects apart on an axis would give a negative size, clamped to zero: spans 0 to 10 and 20 to
    // 30 give width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Graphic::HitTest(engine::Vec2 canvasPoint) const {
    const engine::SceneObject& o = sceneObject();
    return takesTaps && o.hasRect() && o.WorldRect().Contains(canvasPoint);
}

engine::Rect Graphic::ScreenRect(const engine::DrawContext& context) const {
    const engine::SceneObject& o = sceneObject();
    engine::Rect r = context.ToScreen(o.WorldRect());
    // A turn about x or y (a card flip) shows as the rect narrowing around its pivot.
    const engine::Vec3 euler = o.eulerAngles();
    const float squashX = std::fabs(std::cos(euler.y * kDegToRad));
    const float squashY = std::fabs(std::cos(euler.x * kDegToRad));
    if (squashX != 1 || squashY != 1) {
        const engine::Vec2 pivot = o.rect().pivot;
        const float w = r.w * squashX, h = r.h * squashY;
        // Moving by the lost size times the pivot keeps the pivot still: 200 wide turned 60
        // degrees about pivot 0.5 becomes 100 wide, 50 further right.
        r = {r.x + (r.w - w) * pivot.x, r.y + (r.h - h) * pivot.y, w, h};
    }
    return r;
}

engine::DrawOptions Graphic::Options(engine::Color tint) const {
    engine::DrawOptions options;
    options.tint = tint;
    options.rotationDegrees = sceneObject().eulerAngles().z;
    options.pivot = std::as_const(sceneObject()).rect().pivot;
    return options;
}

void Graphic::DrawPart(const engine::DrawContext& context, const engine::Texture& texture, const engine::Rect& source,
                       const engine::Rect& part, const engine::Rect& whole, engine::Color tint) const {
    if (part.w <= 0 || part.h <= 0) return;
    engine::DrawOptions options = Options(tint);
    // The pivot is given relative to the drawn piece, but the turn is about the whole rect's pivot.
    const float px = whole.x + whole.w * options.pivot.x, py = whole.y + whole.h * options.pivot.y;
    // The result may lie outside 0..1: for the left 50 of a 200 wide rect with pivot 0.5 it is 100
    // / 50 = 2.
    options.pivot = {(px - part.x) / part.w, (py - part.y) / part.h};
    context.renderer.DrawTexture(texture, source, part, options);
}

}  // namespace ui

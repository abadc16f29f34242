/*
 * Draws the scene once per render phase: RenderFrame refreshes layout, clears to the stored
 * colour, lets DrawScene walk the canvas roots, then presents. DrawScene builds a drawing context
 * for each root from its canvas mapping, and DrawObject recurses from there, parent before
 * children. A clipper that is clipping narrows the context for its whole subtree. The clear colour
 * and the list of roots live in one shared State reached through S().
 */
#include "platform/ui/scene_renderer.h"

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/drawable.h"
#include "platform/render/renderer.h"
#include "platform/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clipper.h"
#include "platform/ui/layout.h"

namespace ui {
namespace {
struct State {
    engine::Color clear{0, 0, 0, 1};
    std::vector<engine::SceneObject*> roots;
};
State& S() {
    static State state;
    return state;
}

const engine::SystemRegistrar renderSystem{engine::Phase::Render, 0, &SceneRenderer::RenderFrame};

// An inactive object ends the recursion, so its whole subtree stays undrawn. A disabled component
// is skipped alone.
void DrawObject(engine::SceneObject& o, const engine::DrawContext& context) {
    if (!o.activeSelf()) return;
    const auto& components = o.components();
    // The first enabled clipper that is clipping wins; further ones on the same object are
    // ignored.
    const Clipper* clipper = nullptr;
    for (const auto& c : components)
        if (auto* k = dynamic_cast<const Clipper*>(c.get()); k && c->enabled() && k->IsClipping()) {
            clipper = k;
            break;
        }
    if (!clipper) {
        for (const auto& c : components)
            if (auto* d = dynamic_cast<engine::Drawable*>(c.get()); d && c->enabled()) d->Draw(context);
        for (const auto& child : o.children()) DrawObject(*child, context);
        return;
    }
    const engine::Rect clip = context.ToScreen(clipper->ClipRect());
    engine::DrawContext inside = context;
    // Narrows what the ancestors left visible: {0,0,100,100} with a clip of {80,0,50,50} gives
    // {80,0,20,50}.
    inside.visible = Intersect(context.visible, clip);
    // Returning before PushClip keeps pushes and pops paired.
    if (inside.visible.w <= 0 || inside.visible.h <= 0) return;  // nothing of it can show
    context.renderer.PushClip(clip);
    for (const auto& c : components)
        if (auto* d = dynamic_cast<engine::Drawable*>(c.get()); d && c->enabled()) d->Draw(inside);
    for (const auto& child : o.children()) DrawObject(*child, inside);
    context.renderer.PopClip();
}
}  // namespace

void SceneRenderer::DrawScene(engine::Renderer& renderer, engine::TextureCache& textures, engine::TextRasterizer& text) {
    State& s = S();
    Canvas::RootsInDrawOrder(s.roots);
    const engine::Size out = renderer.OutputSize();
    for (engine::SceneObject* root : s.roots) {
        const CanvasMapping m = Canvas::MappingOf(*root);
        engine::DrawContext context{renderer, textures, text, m.scale, m.offset};
        context.visible = {0, 0, static_cast<float>(out.w), static_cast<float>(out.h)};
        DrawObject(*root, context);
    }
}

void SceneRenderer::RenderFrame() {
    engine::Services& services = engine::Services::Get();
    if (!services.renderer || !services.textures || !services.text) return;
    // Runs before drawing so that the rectangles read there come from the current layout.
    Layout::Refresh();
    services.renderer->BeginFrame(S().clear);
    DrawScene(*services.renderer, *services.textures, *services.text);
    services.renderer->Present();
}

void SceneRenderer::SetClearColor(engine::Color color) { S().clear = color; }
engine::Color SceneRenderer::ClearColor() { return S().clear; }

}  // namespace ui

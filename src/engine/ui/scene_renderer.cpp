#include "engine/ui/scene_renderer.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/child_layout.h"
#include "engine/ui/clipper.h"
#include "engine/ui/layout.h"

namespace ui {
namespace {
struct State {
    engine::Color clear{0, 0, 0, 1};
    std::vector<engine::SceneObject*> roots;
    std::span<engine::SceneObject* const> leftOut;  // subtrees the current frame skips (a photo's UI)
};
State& S() {
    static State state;
    return state;
}

const engine::SystemRegistrar renderSystem{engine::Phase::Render, 0, &SceneRenderer::RenderFrame};

const engine::Clipper* ClipperOf(const engine::SceneObject& o) {
    for (const auto& c : o.components())
        if (const engine::Clipper* k = c->clipper(); k && c->enabled() && k->IsClipping()) return k;
    return nullptr;
}

// Inside a scroll viewport, an entry of a list (a child of a layout group) that lies outside the visible
// area by more than its own size - room for a badge over its edge - is skipped with everything on it.
// `list` is the frame of the entry's parent, composed once for all its entries.
bool OutOfView(const engine::SceneObject& entry, const engine::SceneObject::WorldFrame& list,
               const engine::DrawContext& context) {
    if (!entry.hasRect() || entry.localEuler.z != 0) return false;
    const engine::Rect r = context.ToScreen(entry.RectOf(entry.FrameIn(list)));
    return !engine::Rect{r.x - r.w, r.y - r.h, 3 * r.w, 3 * r.h}.Overlaps(context.visible);
}

// `clipped`: the object lies inside a clipping viewport, where list entries out of view are skipped.
void DrawObject(engine::SceneObject& o, const engine::DrawContext& context, bool clipped) {
    if (!o.isShown()) return;
    if (!S().leftOut.empty() && std::find(S().leftOut.begin(), S().leftOut.end(), &o) != S().leftOut.end()) return;
    const engine::Clipper* clipper = ClipperOf(o);
    engine::DrawContext inside = context;
    if (clipper) {
        const engine::Rect clip = context.ToScreen(clipper->ClipRect());
        inside.visible = Intersect(context.visible, clip);
        if (inside.visible.w <= 0 || inside.visible.h <= 0) return;  // nothing of it can show
        context.renderer.PushClip(clip);
        clipped = true;
    }
    for (const auto& c : o.components())
        if (engine::Drawable* d = c->drawable(); d && c->enabled()) d->Draw(inside);
    if (clipped && !o.children().empty() && o.FindComponent<ChildLayout>()) {
        const engine::SceneObject::WorldFrame list = o.Frame();
        for (const auto& child : o.children())
            if (!OutOfView(*child, list, inside)) DrawObject(*child, inside, clipped);
    } else {
        for (const auto& child : o.children()) DrawObject(*child, inside, clipped);
    }
    if (clipper) context.renderer.PopClip();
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
        DrawObject(*root, context, false);
    }
}

void SceneRenderer::RenderFrame() {
    engine::Services& services = engine::Services::Get();
    if (!services.renderer || !services.textures || !services.text) return;
    Layout::Refresh();
    services.renderer->BeginFrame(S().clear);
    DrawScene(*services.renderer, *services.textures, *services.text);
    services.renderer->Present();
}

void SceneRenderer::RenderFrameWithout(std::span<engine::SceneObject* const> leftOut) {
    S().leftOut = leftOut;
    RenderFrame();
    S().leftOut = {};
}

void SceneRenderer::SetClearColor(engine::Color color) { S().clear = color; }
engine::Color SceneRenderer::ClearColor() { return S().clear; }

}  // namespace ui

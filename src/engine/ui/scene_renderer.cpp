#include "engine/ui/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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

// Lists this long are searched for their entries in view instead of looked at entry by entry.
constexpr std::size_t kSearchedList = 32;

// An entry's rect on screen, when the list places it (shown, with a rect).
std::optional<engine::Rect> PlacedRect(const engine::SceneObject& entry, const engine::SceneObject::WorldFrame& list,
                                       const engine::DrawContext& context) {
    if (!entry.isShown() || !entry.hasRect()) return std::nullopt;
    return context.ToScreen(entry.RectOf(entry.FrameIn(list)));
}

// The entries [first, last) of a list that can be in view. A layout group places its entries in order along
// the list - a column, a row, or a grid filled row by row - so in a long list the first and the last entry
// that reach the visible area (with the same margin as OutOfView) are found by halving. Entries the list
// does not place (hidden, or without a rect) are passed over to their next placed neighbour.
std::pair<std::size_t, std::size_t> EntriesInView(const std::vector<std::unique_ptr<engine::SceneObject>>& entries,
                                                  const engine::SceneObject::WorldFrame& list,
                                                  const engine::DrawContext& context) {
    const std::size_t n = entries.size();
    if (n < kSearchedList) return {0, n};
    // The direction the list runs in, from its first and last placed entries.
    std::size_t head = 0, tail = n;
    std::optional<engine::Rect> a, b;
    while (head < n && !(a = PlacedRect(*entries[head], list, context))) ++head;
    while (tail > head + 1 && !(b = PlacedRect(*entries[tail - 1], list, context))) --tail;
    if (!a || !b) return {0, n};
    const float dx = b->x - a->x, dy = b->y - a->y;
    if (dx == 0 && dy == 0) return {0, n};
    const bool vertical = std::abs(dy) >= std::abs(dx);
    const float sign = (vertical ? dy : dx) > 0 ? 1.0f : -1.0f;
    // Along the list's direction: where an entry starts and ends, and where the view starts and ends.
    const engine::Rect& view = context.visible;
    const float viewStart = sign > 0 ? (vertical ? view.y : view.x) : -(vertical ? view.y + view.h : view.x + view.w);
    const float viewEnd = viewStart + (vertical ? view.h : view.w);
    // A list with long runs of hidden entries is looked at entry by entry after all.
    constexpr std::size_t kLongestRun = 16;
    bool runTooLong = false;
    auto span = [&](std::size_t i, float& start, float& end) {
        for (const std::size_t stop = std::min(n, i + kLongestRun); i < n; ++i) {
            if (i == stop) {
                runTooLong = true;
                return false;
            }
            if (const auto r = PlacedRect(*entries[i], list, context)) {
                const float from = vertical ? r->y : r->x, size = vertical ? r->h : r->w;
                start = sign > 0 ? from - size : -(from + 2 * size);  // one entry's size of margin on each side
                end = start + 3 * size;
                return true;
            }
        }
        return false;
    };
    // First entry whose far edge reaches the view, then the first after it whose near edge lies past it.
    auto firstWhere = [&](std::size_t from, auto&& past) {
        std::size_t lo = from, hi = n;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            float start = 0, end = 0;
            if (!span(mid, start, end) || past(start, end)) hi = mid;
            else lo = mid + 1;
        }
        return lo;
    };
    const std::size_t first = firstWhere(head, [&](float, float end) { return end > viewStart; });
    const std::size_t last = firstWhere(first, [&](float start, float) { return start >= viewEnd; });
    if (runTooLong) return {0, n};
    return {first, last};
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
        const auto& children = o.children();
        const auto [first, last] = EntriesInView(children, list, inside);
        for (std::size_t i = first; i < last; ++i)
            if (!OutOfView(*children[i], list, inside)) DrawObject(*children[i], inside, clipped);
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

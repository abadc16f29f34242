/*
 * Turns queued pointer events into handler calls. Process refreshes the layout, takes the queue
 * and hands each event to the Deliver function of its kind. A press hit-tests the canvases from
 * the top down, then the 2D world, and stores the handlers it finds in a Pointer record; moves and
 * the release go to those, wherever the finger is by then. Queue, records and drag threshold live
 * in one static State.
 */
#include "engine/ui/pointer_input.h"

#include <cmath>
#include <vector>

#include "engine/camera/camera2d.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics/physics2d.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipper.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace ui {

namespace {
using engine::Component;
using engine::SceneObject;
using engine::Handle;
using engine::Vec2;

enum class Kind { Press, Move, Release, Scroll };
struct Queued {
    Kind kind;
    Vec2 screen;
    int id;
    Vec2 amount{};  // wheel
};

// One finger (or the mouse) from press to release.
struct Pointer {
    int id = 0;
    bool down = false;
    CanvasMapping mapping;  // of the canvas the press landed in
    // EventAt measures each delta from lastCanvas, the position at the press or at the latest
    // delivered move.
    Vec2 pressCanvas{}, lastCanvas{};
    Handle<Component> press, click, drag;
    bool dragging = false;
    bool releaseTold = false;
    bool clickable = true;
};

struct State {
    std::vector<Queued> queue, delivering;
    std::vector<Pointer> pointers;
    std::vector<SceneObject*> roots;
    float dragThreshold = 20;
};
State& S() {
    static State state;
    return state;
}

const engine::SystemRegistrar pointerSystem{engine::Phase::Input, 0, &PointerInput::Process};

// Returns the component itself, not the interface, so it fits a Handle; As casts it back when an
// event is due. A null hit gives null.
template <class H>
Component* FindHandler(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isLive()) return c.get();
    return nullptr;
}

template <class H>
H* As(const Handle<Component>& handle) {
    return dynamic_cast<H*>(handle.get());
}

// Searches in reverse drawing order: last child first, the object's own graphics after its
// children, since those lie on top. A point outside an active clipper rejects the whole subtree
// before any child is tried.
SceneObject* HitIn(SceneObject& o, Vec2 point) {
    if (!o.isShown()) return nullptr;
    for (const auto& c : o.components())
        if (auto* clipper = dynamic_cast<Clipper*>(c.get());
            clipper && c->enabled() && clipper->IsClipping() && !clipper->ClipRect().Contains(point))
            return nullptr;
    const auto& children = o.children();
    for (std::size_t i = children.size(); i-- > 0;)
        if (SceneObject* hit = HitIn(*children[i], point)) return hit;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && c->enabled() && g->HitTest(point)) return &o;
    return nullptr;
}

// Below every UI graphic lies the 2D world: the collider under the pointer through the main camera.
SceneObject* WorldHit(Vec2 screen) {
    const engine::Camera2D* camera = engine::Camera2D::main();
    if (!camera) return nullptr;
    const engine::Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0});
    engine::CollisionBox* collider = engine::Physics2D::OverlapPoint({world.x, world.y});
    return collider ? &collider->sceneObject() : nullptr;
}

// The topmost hit and the mapping of its canvas (of the topmost canvas when nothing is hit).
SceneObject* ObjectAtPoint(Vec2 screen, CanvasMapping& mapping) {
    State& s = S();
    Canvas::RootsInDrawOrder(s.roots);
    bool haveMapping = false;
    for (std::size_t i = s.roots.size(); i-- > 0;) {
        SceneObject& root = *s.roots[i];
        const CanvasMapping m = Canvas::MappingOf(root);
        // A root without a Canvas can still be hit, but never supplies the mapping for a miss.
        if (!haveMapping && root.FindComponent<Canvas>()) {
            mapping = m;
            haveMapping = true;
        }
        if (SceneObject* hit = HitIn(root, m.ToCanvas(screen))) {
            mapping = m;
            return hit;
        }
    }
    return WorldHit(screen);
}

// A held record wins over an idle one, so a release finds its press. An idle record only gets the
// new id here; DeliverPress resets the rest. The reference lasts only until the vector grows.
Pointer& PointerFor(int id) {
    auto& pointers = S().pointers;
    for (auto& p : pointers)
        if (p.id == id && p.down) return p;
    for (auto& p : pointers)
        if (!p.down) {
            p.id = id;
            return p;
        }
    pointers.push_back({});
    pointers.back().id = id;
    return pointers.back();
}

// Uses the mapping stored at the press, so positions stay in that canvas's units after the finger
// leaves it.
PointerEvent EventAt(const Pointer& p, Vec2 screen) {
    PointerEvent e;
    e.pointerId = p.id;
    e.screenPosition = screen;
    e.position = p.mapping.ToCanvas(screen);
    e.pressPosition = p.pressCanvas;
    e.delta = e.position - p.lastCanvas;
    return e;
}

// Tells each press of at most one release. It goes to the component that took the press, if that
// also implements PointerReleaseHandler.
void TellRelease(Pointer& p, PointerEvent e, bool cancelled) {
    if (p.releaseTold) return;
    p.releaseTold = true;
    e.cancelled = cancelled;
    if (auto* h = As<PointerReleaseHandler>(p.press)) h->OnPointerRelease(e);
}

void DeliverRelease(Pointer& p, Vec2 screen);

void DeliverPress(Pointer& p, Vec2 screen) {
    if (p.down) DeliverRelease(p, screen);  // a release went missing; end that press first
    CanvasMapping mapping;
    SceneObject* hit = ObjectAtPoint(screen, mapping);
    const int id = p.id;
    // Clears flags and handlers left from the record's last press; only the id survives.
    p = {};
    p.id = id;
    p.down = true;
    p.mapping = mapping;
    p.pressCanvas = p.lastCanvas = mapping.ToCanvas(screen);
    p.drag = FindHandler<DragHandler>(hit);
    p.press = FindHandler<PointerPressHandler>(hit);
    p.click = FindHandler<TapHandler>(hit);
    const PointerEvent e = EventAt(p, screen);
    if (auto* h = As<DragHandler>(p.drag)) h->OnPotentialDrag(e);
    if (auto* h = As<PointerPressHandler>(p.press)) h->OnPointerPress(e);
}

void DeliverMove(Pointer& p, Vec2 screen) {
    if (!p.down) return;  // hovering is not tracked
    const PointerEvent e = EventAt(p, screen);
    if (!p.dragging && p.drag) {
        const Vec2 moved = e.position - p.pressCanvas;
        // With a threshold of 20, a move of 12 across and 16 down measures exactly 20 and starts
        // the drag. OnDrag follows OnDragStart for the same event. Without a drag handler this is
        // not reached, and the press can still click however far it moves.
        if (std::hypot(moved.x, moved.y) >= S().dragThreshold) {
            p.dragging = true;
            p.clickable = false;
            TellRelease(p, e, true);
            if (auto* h = As<DragHandler>(p.drag)) h->OnDragStart(e);
        }
    }
    if (p.dragging)
        if (auto* h = As<DragHandler>(p.drag)) h->OnDrag(e);
    p.lastCanvas = e.position;
}

void DeliverRelease(Pointer& p, Vec2 screen) {
    if (!p.down) return;
    // Brings a drag to the release point before ending it. A press that is not dragging gets no
    // such move, so a release far away does not start a drag.
    if (p.dragging && EventAt(p, screen).delta != Vec2{}) DeliverMove(p, screen);
    const PointerEvent e = EventAt(p, screen);
    if (p.dragging)
        if (auto* h = As<DragHandler>(p.drag)) h->OnDragEnd(e);
    TellRelease(p, e, false);
    if (p.clickable && p.click) {
        CanvasMapping unused;
        // Only a release over the same clickable thing the press started on clicks it.
        if (FindHandler<TapHandler>(ObjectAtPoint(screen, unused)) == p.click.get())
            if (auto* h = As<TapHandler>(p.click)) h->OnTap(e);
    }
    // Cleared last, so IsDown still reports true inside the handlers called above.
    p.down = false;
    p.press = p.click = p.drag = nullptr;
}

// Hit-tests afresh, even while a press is held, so the wheel reaches what lies under it now.
void DeliverScroll(Vec2 screen, Vec2 amount) {
    CanvasMapping mapping;
    SceneObject* hit = ObjectAtPoint(screen, mapping);
    auto* h = dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(hit));
    if (!h) return;
    PointerEvent e;
    e.pointerId = PointerInput::kMouse;
    e.screenPosition = screen;
    e.position = e.pressPosition = mapping.ToCanvas(screen);
    h->OnScroll(e, amount);
}

}  // namespace

void PointerInput::Press(Vec2 screen, int id) { S().queue.push_back({Kind::Press, screen, id}); }
void PointerInput::Move(Vec2 screen, int id) { S().queue.push_back({Kind::Move, screen, id}); }
void PointerInput::Release(Vec2 screen, int id) { S().queue.push_back({Kind::Release, screen, id}); }
void PointerInput::Tap(Vec2 screen, int id) {
    Press(screen, id);
    Release(screen, id);
}

void PointerInput::Scroll(Vec2 screen, Vec2 amount) { S().queue.push_back({Kind::Scroll, screen, kMouse, amount}); }

void PointerInput::Process() {
    State& s = S();
    if (s.queue.empty()) return;
    // Runs once per batch, after the empty check, so frames without input skip it here.
    Layout::Refresh();
    // Handlers may queue more events; those wait for the next round.
    std::swap(s.queue, s.delivering);
    for (const Queued& q : s.delivering) {
        Pointer& p = PointerFor(q.id);
        switch (q.kind) {
            case Kind::Press: DeliverPress(p, q.screen); break;
            case Kind::Move: DeliverMove(p, q.screen); break;
            case Kind::Release: DeliverRelease(p, q.screen); break;
            case Kind::Scroll: DeliverScroll(q.screen, q.amount); break;
        }
    }
    // Keeps the buffer's memory for the next swap.
    s.delivering.clear();
}

SceneObject* PointerInput::ObjectAt(Vec2 screen) {
    Layout::Refresh();
    CanvasMapping unused;
    return ObjectAtPoint(screen, unused);
}

void PointerInput::SetDragThreshold(float canvasUnits) { S().dragThreshold = canvasUnits; }
float PointerInput::DragThreshold() { return S().dragThreshold; }

// Counts delivered presses only; one still queued does not show yet.
bool PointerInput::IsDown(int id) {
    for (const auto& p : S().pointers)
        if (p.id == id && p.down) return true;
    return false;
}

// Held presses are forgotten without a release or drag end reaching their handlers; the drag
// threshold stays.
void PointerInput::Reset() {
    State& s = S();
    s.queue.clear();
    s.pointers.clear();
}

}  // namespace ui

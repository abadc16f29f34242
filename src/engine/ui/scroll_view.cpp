/*
 * Scrolls a content object inside a viewport by writing its localOffset, moved by drags, by the
 * wheel and, between drags, by its own velocity. The movers work out a wanted position and use
 * BoundsOffset to learn how far it lies out of bounds. A drag is measured from values stored at
 * OnDragStart; meanwhile AfterUpdate turns the content's movement per frame into a velocity, which
 * it uses after the release to coast.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace ui {

STYLEDUEL_COMPONENT(ScrollView) {
    t.Field("content", &ScrollView::content);
    t.Field("viewport", &ScrollView::viewport);
    t.Field("horizontal", &ScrollView::horizontal);
    t.Field("vertical", &ScrollView::vertical);
    t.Field("movementType", &ScrollView::movementType);
    t.Field("elasticity", &ScrollView::elasticity);
    t.Field("inertia", &ScrollView::inertia);
    t.Field("decelerationRate", &ScrollView::decelerationRate);
    t.Field("scrollSensitivity", &ScrollView::scrollSensitivity);
    t.Method("StopMovement", &ScrollView::StopMovement);
}

namespace {
using engine::Vec2;

// How far content dragged `overshoot` past an edge shows: less and less the further it goes.
float RubberDelta(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without reaching it and keeps the overshoot's sign: 100 past the edge of
    // a 200 view shows as about 43.
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates e to the power of -x. The divisor is at least 1 for any dt from zero up, so a
    // long frame cannot make the step blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step reaches or passes the target from either side; stopping there prevents
    // swinging back and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

engine::Rect ScrollView::ClipRect() const {
    const engine::SceneObject* view = viewport ? viewport.get() : &sceneObject();
    return view->WorldRect();
}

// localOffset is in the parent's units while rects and pointer positions are in canvas units; this
// scale converts between them.
Vec2 ScrollView::ContentScale() const {
    const engine::SceneObject* parent = content ? content->parent() : nullptr;
    const engine::Vec3 s = parent ? parent->worldScale() : engine::Vec3::One();
    return {s.x, s.y};
}

// Needs content to be set; the callers check that first.
Vec2 ScrollView::ContentPosition() const { return {content->localOffset.x, content->localOffset.y}; }

// An axis that is switched off keeps its offset, so callers may compute both.
void ScrollView::SetContentPosition(Vec2 p) {
    if (!horizontal) p.x = content->localOffset.x;
    if (!vertical) p.y = content->localOffset.y;
    content->localOffset.x = p.x;
    content->localOffset.y = p.y;
}

// Returns what to add to the position, once moved by delta, to bring the content back in bounds.
// Both are in the parent's units; zero means in bounds.
Vec2 ScrollView::BoundsOffset(Vec2 delta) const {
    if (!content || movementType == MovementType::unrestricted) return {};
    const engine::Rect view = ClipRect();
    engine::Rect c = content->WorldRect();
    const Vec2 scale = ContentScale();
    const Vec2 pivot = std::as_const(*content).rect().pivot;
    // Content smaller than the view counts as view-sized, anchored by its pivot (a short list stays at the top).
    if (float excess = view.w - c.w; excess > 0) {
        // In a 300 wide view, content 100 wide with pivot 0.5 has an excess of 200: its start
        // moves back 100 and its width becomes 300.
        c.x -= excess * pivot.x;
        c.w = view.w;
    }
    if (float excess = view.h - c.h; excess > 0) {
        c.y -= excess * pivot.y;
        c.h = view.h;
    }
    c.x += delta.x * scale.x;
    c.y += delta.y * scale.y;
    Vec2 offset{};
    auto along = [](float viewStart, float viewLength, float start, float length) {
        const float toStart = viewStart - start;                            // < 0: a gap before the content
        const float toEnd = (viewStart + viewLength) - (start + length);    // > 0: a gap after it
        // Content starting 30 after the view's start gives -30, which pulls it back. As it is at
        // least view-sized by now, it cannot also leave a gap at the end. The small tolerance
        // keeps rounding from counting as a gap.
        if (toStart < -0.001f) return toStart;
        if (toEnd > 0.001f) return toEnd;
        return 0.0f;
    };
    if (horizontal && scale.x != 0) offset.x = along(view.x, view.w, c.x, c.w) / scale.x;
    if (vertical && scale.y != 0) offset.y = along(view.y, view.h, c.y, c.h) / scale.y;
    return offset;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    // A second finger landing during a drag leaves the measured velocity alone.
    if (!dragging_) velocity_ = {};  // a finger landing on a coasting list stops it
}

void ScrollView::OnDragStart(const PointerEvent& event) {
    if (!content || dragging_) return;  // one finger at a time moves a list
    dragging_ = true;
    dragPointer_ = event.pointerId;
    // The content keeps to the finger from where it first touched.
    pointerStart_ = event.pressPosition;
    contentStart_ = ContentPosition();
    previous_ = contentStart_;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || event.pointerId != dragPointer_ || !content) return;
    const Vec2 scale = ContentScale();
    // Measured from the start, not summed per event, so the edge resistance does not build up and
    // moving back retraces the path.
    const Vec2 moved = event.position - pointerStart_;
    Vec2 p = contentStart_ + Vec2{scale.x != 0 ? moved.x / scale.x : 0, scale.y != 0 ? moved.y / scale.y : 0};
    const Vec2 offset = BoundsOffset(p - ContentPosition());
    p = p + offset;
    // Here p sits exactly on the edge and offset is the overshoot reversed, so subtracting its
    // rubber share lets part of the overshoot show.
    if (movementType == MovementType::elastic) {
        const engine::Rect view = ClipRect();
        if (offset.x != 0) p.x -= RubberDelta(offset.x, scale.x != 0 ? view.w / scale.x : 0);
        if (offset.y != 0) p.y -= RubberDelta(offset.y, scale.y != 0 ? view.h / scale.y : 0);
    }
    SetContentPosition(p);
}

// The velocity stays, for AfterUpdate to coast on.
void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent&, Vec2 amount) {
    if (!content) return;
    const Vec2 scale = ContentScale();
    Vec2 delta{scale.x != 0 ? amount.x * scrollSensitivity / scale.x : 0, scale.y != 0 ? amount.y * scrollSensitivity / scale.y : 0};
    // A wheel on a list that only scrolls sideways moves it sideways.
    if (!vertical && horizontal && delta.x == 0) delta.x = -delta.y;
    velocity_ = {};
    Vec2 p = ContentPosition() + delta;
    // The wheel stops hard at the edge, in elastic mode too.
    p = p + BoundsOffset(p - ContentPosition());
    SetContentPosition(p);
}

// Without this, a drag cut short would leave dragging_ set, and OnDragStart would refuse the next
// one.
void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::AfterUpdate() {
    if (!content) return;
    const float dt = engine::Time::realFrameTime();
    // Also protects the division by dt below.
    if (dt <= 0) return;
    Vec2 p = ContentPosition();
    const Vec2 offset = BoundsOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            float& at = Axis(p, axis);
            const float off = axis == 0 ? offset.x : offset.y;
            if (!(axis == 0 ? horizontal : vertical)) {
                v = 0;
            } else if (movementType == MovementType::elastic && off != 0) {
                // Springs towards the edge, with elasticity as the smoothing time and the coasting
                // speed carried in.
                at = SmoothDamp(at, at + off, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed kept per second, whatever the frame rate:
                // at 0.25, two half-second frames keep half each.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                at += v * dt;
            } else {
                v = 0;
            }
        }
        // Coasting may have stepped past the edge, so the new position is checked again.
        if (movementType == MovementType::clamped) p = p + BoundsOffset(p - ContentPosition());
        SetContentPosition(p);
    }
    if (dragging_ && inertia) {
        const Vec2 measured = (p - previous_) * (1 / dt);
        // Moves a fifth of the way to the measured speed at a dt of 0.02, and all the way from 0.1
        // up. A finger resting before release thus lets the speed fade.
        const float blend = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * blend;
    }
    // Read back after any move above, so the next frame measures only new movement.
    previous_ = ContentPosition();
}

}  // namespace ui

// ScrollView: a scroll view. Dragging anywhere over it (buttons inside included, once the finger has
// moved past the drag threshold) moves its content; on release the content coasts with inertia and
// slows down, and an end dragged past the edge is pulled back elastically (or the content is clamped,
// or left free). The viewport clips the content so rows scrolled out are neither drawn nor pressable:
// give a separate viewport object a ClipArea (the scroll view's own frame then stays unclipped), or
// leave `viewport` empty and the scroll view clips itself to its rect. Motion runs in real time, as a
// UI should while the game is paused.
#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/clipper.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class SceneObject;
}

namespace ui {

enum class MovementType { unrestricted, elastic, clamped };
constexpr auto EnumNames(MovementType) { return std::array<std::string_view, 3>{"unrestricted", "elastic", "clamped"}; }

class ScrollView : public engine::Component, public DragHandler, public ScrollHandler, public Clipper {
public:
    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::SceneObject> viewport;  // empty: this object's own rect
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;  // seconds to settle back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second of coasting
    float scrollSensitivity = 1;      // mouse wheel multiplier

    // Content units per second.
    engine::Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }

    bool IsClipping() const override { return !viewport || viewport.get() == &sceneObject(); }
    engine::Rect ClipRect() const override;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event, engine::Vec2 amount) override;
    void AfterUpdate() override;
    void OnDisabled() override;

private:
    // The move (in content units) that brings the content, shifted by `delta`, back inside the viewport.
    engine::Vec2 BoundsOffset(engine::Vec2 delta) const;
    engine::Vec2 ContentPosition() const;
    void SetContentPosition(engine::Vec2 p);
    // World canvas units per content unit, along each axis.
    engine::Vec2 ContentScale() const;

    bool dragging_ = false;
    int dragPointer_ = 0;
    engine::Vec2 pointerStart_{}, contentStart_{}, velocity_{}, previous_{};
};

}  // namespace ui

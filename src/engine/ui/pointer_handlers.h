// What a component implements to hear the pointer. A press, its release and a click go to the nearest
// object, from the topmost one under the finger up through its parents, with a component implementing
// the matching interface; a drag goes to the nearest drag handler the same way (a button inside a
// scroll view lets the scroll view have the drag).
//
// For one press, in order:
//   DragHandler::OnPotentialDrag  - at the press, to the drag handler that would take a drag (stops a
//                                   coasting list under the finger);
//   PointerPressHandler::OnPointerPress;
//   DragHandler::OnDragStart, OnDrag... - once the finger has moved past the drag threshold; the press
//                                   then can no longer click, and the press handler hears
//                                   OnPointerRelease with `cancelled` at once;
//   DragHandler::OnDragEnd        - at the release, when dragging;
//   PointerReleaseHandler::OnPointerRelease - at the release (unless already told by a drag);
//   TapHandler::OnTap     - at the release, when no drag took the press and the click
//                                   handler under the finger is the one the press started on.
// The mouse wheel goes to the nearest ScrollHandler under the pointer.
#pragma once

#include "engine/math.h"

namespace engine {
class SceneObject;
}

namespace ui {

struct PointerEvent {
    int pointerId = 0;
    engine::Vec2 screenPosition{};  // output pixels
    engine::Vec2 position{};        // canvas units (the canvas the press landed in)
    engine::Vec2 pressPosition{};   // canvas units, where the press started
    engine::Vec2 delta{};           // canvas units moved since the previous event of this pointer
    bool cancelled = false;         // a release told early because a drag took the press over
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerPress(const PointerEvent& event) = 0;
};

class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void OnTap(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnDragStart(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;
};

// The mouse wheel over an object: `amount` in canvas units, positive y scrolling back up a list.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event, engine::Vec2 amount) = 0;
};

}  // namespace ui

// Pointer routing. Presses, moves and releases (output pixels, with a pointer id) are queued - from the
// window's mouse and touch events, or injected by the driver and by tests - and delivered in the frame's
// Input phase: each reaches the topmost object under the pointer (later-drawn first; only tap-taking
// graphics of objects active in the hierarchy count, and only inside any scroll viewport around them),
// then the handler interfaces of pointer_handlers.h on it or its parents. Where no graphic takes the
// press, the topmost 2D box collider under it (through the main 2D camera) does: level objects hear
// presses, drags and releases the same way.
//
//   ui::PointerInput::Tap(*ui::Canvas::ScreenCenterOf(object));   // the driver's tap, delivered next frame
//   ui::PointerInput::Process();                                  // ...or delivered at once
//
// The app hands on what the backend's window reports (mouse and touch presses, moves and releases, the
// wheel, whose notch scrolls kWheelNotch canvas units).
#pragma once

#include "engine/math.h"

namespace engine {
class SceneObject;
}

namespace ui {

class PointerInput {
public:
    static constexpr int kMouse = -1;
    static constexpr float kWheelNotch = 60;  // canvas units

    static void Press(engine::Vec2 screen, int pointerId = kMouse);
    static void Move(engine::Vec2 screen, int pointerId = kMouse);
    static void Release(engine::Vec2 screen, int pointerId = kMouse);
    // A press and a release at the same spot.
    static void Tap(engine::Vec2 screen, int pointerId = kMouse);
    // The mouse wheel at a spot; `amount` in canvas units (positive y scrolls a list back up).
    static void Scroll(engine::Vec2 screen, engine::Vec2 amount);

    // Delivers every queued event now (after a layout refresh). The Input phase calls it every frame.
    static void Process();

    // The topmost object under an output pixel that presses would land on, or null.
    static engine::SceneObject* ObjectAt(engine::Vec2 screen);

    // How far (canvas units) a finger moves before a press becomes a drag. Default 20.
    static void SetDragThreshold(float canvasUnits);
    static float DragThreshold();

    // Whether that pointer is down.
    static bool IsDown(int pointerId = kMouse);
    // Drops every queued event and every held press (tests, scene resets).
    static void Reset();
};

}  // namespace ui

// The game's window and what the player does in it, and the frame loop around them. On the desktop a
// window of its own (or an offscreen frame for headless runs); in the browser the page's canvas, whose
// frames come from the browser's animation frames.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/geometry.h"
#include "backend/renderer.h"

namespace backend {

// What the window reports, in output pixels (the renderer's frame, which may have more pixels than the
// window has points). The pointer of a mouse is kMousePointer; touches carry small ids of their own.
class WindowEvents {
public:
    static constexpr int kMousePointer = -1;
    virtual ~WindowEvents() = default;
    virtual void Quit() = 0;
    virtual void Foreground() = 0;  // the player came back (a restored window, a phone's return to the app)
    virtual void Back() = 0;        // Escape, a phone's back button, the browser's back
    virtual void Press(Vec2 at, int pointer) = 0;
    virtual void Move(Vec2 at, int pointer) = 0;
    virtual void Release(Vec2 at, int pointer) = 0;
    virtual void Scroll(Vec2 at, Vec2 amount) = 0;  // canvas-independent units: one wheel notch is 1
};

// A window of the given size (the page's canvas in the browser); null, with a log line, when none opens.
std::unique_ptr<Renderer> OpenWindow(const std::string& title, Size size);
// A frame of the given size in memory, with no window and no video device.
std::unique_ptr<Renderer> OpenOffscreen(Size size);

// Delivers what happened in the window since the last call.
void PollEvents(Renderer& window, WindowEvents& events);

// Runs `frame` with the seconds since the previous frame (measured, not clamped) until it returns false:
// a paced loop on the desktop (vsync, or a wait for the rest of a 60th of a second), the browser's
// animation frames in the browser (where this returns at once and the frames run afterwards).
void RunFrames(std::function<bool(double seconds)> frame);

void KeepDisplayAwake();
// Closes what the backend opened for the whole process (at exit).
void ShutDown();

}  // namespace backend

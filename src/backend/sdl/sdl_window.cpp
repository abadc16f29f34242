// The desktop window's events, frame loop and system calls, through SDL2: quit, the return to the
// foreground, the back key, mouse and touch input (mouse events SDL makes up from touches are dropped so a
// touch counts once), links and the screen saver.
#include <SDL.h>

#include "backend/links.h"
#include "backend/sdl/sdl_renderer.h"
#include "backend/window.h"

namespace backend {
namespace {

// Without vsync the loop waits out the rest of the frame instead of spinning.
constexpr double kTargetFrameSeconds = 1.0 / 60;

Vec2 WindowToOutput(const Renderer& renderer, Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {x, y};
    // The output may have more pixels than the window has points (high-density screens).
    const Size out = renderer.OutputSize();
    return {x * out.w / w, y * out.h / h};
}

Vec2 FingerToOutput(const Renderer& renderer, float x, float y) {
    const Size out = renderer.OutputSize();
    return {x * out.w, y * out.h};
}

int FingerId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff); }

void Deliver(const SDL_Event& e, const Renderer& renderer, WindowEvents& events) {
    switch (e.type) {
        case SDL_QUIT: events.Quit(); return;
        case SDL_APP_DIDENTERFOREGROUND: events.Foreground(); return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) events.Foreground();
            return;
        case SDL_KEYDOWN:
            // Escape on a keyboard, the back button on a phone; a held key repeats nothing.
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                events.Back();
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 at = WindowToOutput(renderer, e.button.windowID, e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) events.Press(at, WindowEvents::kMousePointer);
            else events.Release(at, WindowEvents::kMousePointer);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
            events.Move(WindowToOutput(renderer, e.motion.windowID, e.motion.x, e.motion.y), WindowEvents::kMousePointer);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            events.Scroll(WindowToOutput(renderer, e.wheel.windowID, static_cast<float>(x), static_cast<float>(y)),
                          {-e.wheel.x * flip, e.wheel.y * flip});
            return;
        }
        case SDL_FINGERDOWN:
            events.Press(FingerToOutput(renderer, e.tfinger.x, e.tfinger.y), FingerId(e.tfinger.fingerId));
            return;
        case SDL_FINGERMOTION:
            events.Move(FingerToOutput(renderer, e.tfinger.x, e.tfinger.y), FingerId(e.tfinger.fingerId));
            return;
        case SDL_FINGERUP:
            events.Release(FingerToOutput(renderer, e.tfinger.x, e.tfinger.y), FingerId(e.tfinger.fingerId));
            return;
        default: return;
    }
}

}  // namespace

void PollEvents(Renderer& window, WindowEvents& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        sdl::Native(window).HandleEvent(event);
        Deliver(event, window, events);
    }
}

void RunFrames(std::function<bool(double seconds)> frame) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = (now - last) / ticksPerSecond;
        last = now;
        if (!frame(seconds)) return;
        const double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < kTargetFrameSeconds) SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000));
    }
}

void KeepDisplayAwake() { SDL_DisableScreenSaver(); }

void ShutDown() { SDL_Quit(); }

bool OpenLink(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace backend

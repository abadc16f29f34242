// The window run: the SDL event pump (quit, return to the foreground, the back key, pointer input), the
// measured and clamped frame time, a frame cap without vsync.
#include "app/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/back_key.h"
#include "app/game_startup.h"
#include "backend/sdl/sdl_renderer.h"
#include "engine/app.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/pointer_input.h"

namespace app {
namespace {
// A long stall (a dragged window, a debugger) counts as one slow frame, not as seconds of game time.
constexpr double kMaxFrameSeconds = 0.1;
// Without vsync the loop waits out the rest of the frame instead of spinning.
constexpr double kTargetFrameSeconds = 1.0 / 60;

void HandleEvent(const SDL_Event& event, engine::SdlRenderer& renderer) {
    if (event.type == SDL_QUIT) engine::App::Quit();
    if (event.type == SDL_APP_DIDENTERFOREGROUND ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED))
        engine::App::NotifyForeground();
    // Escape on a keyboard, the back button on a phone; a held key repeats nothing.
    if (event.type == SDL_KEYDOWN && !event.key.repeat &&
        (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        PressBack();
    renderer.HandleEvent(event);
    ui::PointerInput::HandleSdlEvent(event);
}
}  // namespace

int RunWindowed(const Options& options) {
    PrefetchStartPictures(options);
    auto media = engine::MediaStack::Windowed("Style Duel", FrameSize(options));
    if (!media) {
        std::fprintf(stderr, "styleduel: cannot open the game window (no display?); try --headless\n");
        return 1;
    }
    auto& renderer = static_cast<engine::SdlRenderer&>(media->renderer());
    if (std::string error = LoadStartScene(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 1;
    }
    engine::App::KeepDisplayAwake();

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine::App::QuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event, renderer);
        if (engine::App::QuitRequested()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = std::clamp((now - last) / ticksPerSecond, 0.0, kMaxFrameSeconds);
        last = now;
        engine::Engine::Frame(static_cast<float>(delta));
        NoteFramePresented();

        const double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < kTargetFrameSeconds) SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000));
    }
    engine::Engine::Reset();
    return 0;
}

}  // namespace app

// The window run: the window's events (quit, return to the foreground, the back key, pointer input), the
// measured and clamped frame time, frames paced by the backend (a loop on the desktop, the browser's
// animation frames in the browser).
#include "app/window_loop.h"

#include <algorithm>
#include <cstdio>

#include "app/back_key.h"
#include "app/game_startup.h"
#include "app/stop_signals.h"
#include "backend/window.h"
#include "engine/app.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/pointer_input.h"

namespace app {

namespace {
// A long stall (a dragged window, a debugger) counts as one slow frame, not as seconds of game time.
constexpr double kMaxFrameSeconds = 0.1;

static_assert(backend::WindowEvents::kMousePointer == ui::PointerInput::kMouse);

// What the window reports, handed to the game.
class GameEvents final : public backend::WindowEvents {
public:
    void Quit() override { engine::App::Quit(); }
    void Foreground() override { engine::App::NotifyForeground(); }
    void Back() override { PressBack(); }
    void Press(engine::Vec2 at, int pointer) override { ui::PointerInput::Press(at, pointer); }
    void Move(engine::Vec2 at, int pointer) override { ui::PointerInput::Move(at, pointer); }
    void Release(engine::Vec2 at, int pointer) override { ui::PointerInput::Release(at, pointer); }
    void Scroll(engine::Vec2 at, engine::Vec2 notches) override {
        ui::PointerInput::Scroll(at, notches * ui::PointerInput::kWheelNotch);
    }
};
}  // namespace

void DeliverWindowEvents(engine::Renderer& window) {
    static GameEvents events;
    backend::PollEvents(window, events);
}

int RunWindowed(const Options& options) {
    PrefetchStartPictures(options);
    // The media stack lives as long as the frames run (in the browser, past this function's return).
    static std::unique_ptr<engine::MediaStack> media;
    media = engine::MediaStack::Windowed("Style Duel", FrameSize(options));
    if (!media) {
        std::fprintf(stderr, "styleduel: cannot open the game window (no display?); try --headless\n");
        return 1;
    }
    if (std::string error = LoadStartScene(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        media.reset();
        return 1;
    }
    engine::App::KeepDisplayAwake();
    InstallStopHandlers();

    backend::RunFrames([](double seconds) {
        DeliverWindowEvents(media->renderer());
        if (engine::App::QuitRequested() || StopAsked()) {
            engine::Engine::Reset();
            media.reset();
            return false;
        }
        engine::Engine::Frame(static_cast<float>(std::clamp(seconds, 0.0, kMaxFrameSeconds)));
        NoteFramePresented();
        return true;
    });
    return 0;
}

}  // namespace app

// The headless run: fixed steps paced to the wall clock, stopped by the game or by a signal.
#include "app/headless_loop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game_startup.h"
#include "app/stop_signals.h"
#include "engine/app.h"
#include "engine/engine.h"
#include "engine/services.h"

namespace app {

int RunHeadless(const Options& options) {
    PrefetchStartPictures(options);
    auto media = engine::MediaStack::Offscreen(FrameSize(options));
    if (!media) {
        std::fprintf(stderr, "styleduel: cannot create the offscreen frame\n");
        return 1;
    }
    if (std::string error = LoadStartScene(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 1;
    }
    InstallStopHandlers();

    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.dt));
    auto due = Clock::now();
    while (!engine::App::QuitRequested() && !StopAsked()) {
        engine::Engine::Frame(options.dt);
        NoteFramePresented();
        due += step;
        // Behind by more than a step (a slow frame): start counting again instead of rushing to catch up.
        if (Clock::now() > due + step) due = Clock::now();
        std::this_thread::sleep_until(due);
    }
    engine::Engine::Reset();
    return 0;
}

}  // namespace app

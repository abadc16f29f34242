// Entry point of the browser version: the page's arguments (the same command line as the desktop), then
// either the game on the browser's animation frames, or, with --drive, the automation driver that the
// page calls line by line through styleduel_drive (no frame runs until a command asks for it).
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/component_types.h"
#include "app/driver_clock.h"
#include "app/driver_session.h"
#include "app/game_startup.h"
#include "app/window_loop.h"
#include "engine/engine.h"
#include "engine/services.h"

namespace {
// The driver's media, alive while the page lives.
std::unique_ptr<engine::MediaStack> driven;
}  // namespace

int main(int argc, char** argv) {
    app::RegisterComponentTypes();
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (std::string error = app::Configure(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 2;
    }
    if (!options.drive) return app::RunWindowed(options);  // returns at once; the frames follow

    driven = engine::MediaStack::Windowed("Style Duel", app::FrameSize(options));
    if (!driven) return 1;
    // The page's real touches reach the game in the frames the driver runs.
    engine::Engine::AddSystem(engine::Phase::Input, -10, [] { app::DeliverWindowEvents(driven->renderer()); });
    app::driver_clock::SetStep(options.dt);
    if (std::string error = app::LoadStartScene(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// One driver command line, answered with its one-line JSON answer (valid until the next call). Between
// frames it answers in a normal run as well.
extern "C" const char* styleduel_drive(const char* line) {
    static std::string answer;
    answer = app::AnswerCommand(line ? line : "").dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

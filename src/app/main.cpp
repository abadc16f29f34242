// Entry point of the game executable: reads the command line and runs the game in a window, headless,
// or under the automation driver.
#include <cstdio>

#include "app/command_line.h"
#include "app/component_types.h"
#include "app/driver_session.h"
#include "app/game_startup.h"
#include "app/headless_loop.h"
#include "app/window_loop.h"
#include "backend/memory.h"
#include "backend/window.h"
#include "standins/adsandbox/engine_link.h"

// Exits with 2 when the command line or Configure fails, before any loop has started. After that
// the exit code is the chosen loop's own, for example 1 when the headless frame cannot be made.
int main(int argc, char** argv) {
    backend::SetUpMemory();
    app::RegisterComponentTypes();
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (std::string error = app::Configure(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 2;
    }
    // The driver wins over --headless when both are set, and the window is what remains when
    // neither is.
    const int code = options.drive      ? app::RunDriver(options)
                     : options.headless ? app::RunHeadless(options)
                                        : app::RunWindowed(options);
    // Reached after a failed start of a loop too; only the early returns above skip both
    // shutdowns.
    adsandbox::ShutDownNetworks();
    backend::ShutDown();
    return code;
}

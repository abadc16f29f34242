// The game in a window: SDL events (quit, resize, mouse and touch), the real clock, the audio device,
// until the player closes it.
#pragma once

#include "app/command_line.h"

namespace app {

// Returns the process exit code.
int RunWindowed(const Options& options);

}  // namespace app

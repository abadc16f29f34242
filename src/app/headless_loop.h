// The game with no window and no audio device: frames in fixed steps of --dt, paced to the wall clock,
// until the game quits or the process is asked to stop (Ctrl+C, SIGTERM).
#pragma once

#include "app/command_line.h"

namespace app {

int RunHeadless(const Options& options);

}  // namespace app

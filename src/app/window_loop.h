// The game in a window: SDL events (quit, resize, mouse and touch), the real clock, the audio device,
// until the player closes it.
#pragma once

#include "app/command_line.h"
#include "engine/render/renderer.h"

namespace app {

// Returns the process exit code.
int RunWindowed(const Options& options);

// Hands what the window reported since the last call to the game (quit, foreground, back, pointers).
void DeliverWindowEvents(engine::Renderer& window);

}  // namespace app

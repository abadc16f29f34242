// The driver's clock: frames run only when a command asks for them, each one fixed step (--dt) long.
#pragma once

#include <nlohmann/json.hpp>

namespace app::driver_clock {

void SetStep(float seconds);
float Step();
// Runs `frames` frames, stopping early if the game quits; only the last one is drawn. Answers with what every frame command
// reports: "scene", "time", "realtime", "frame", and "quit" when the game asked to quit.
nlohmann::json RunFrames(long long frames);
// The same members without running a frame.
nlohmann::json Now();

}  // namespace app::driver_clock

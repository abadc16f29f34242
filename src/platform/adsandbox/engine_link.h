// Runs both ad network SDKs inside the frame loop: their clock is the engine's real time (so ads count down
// while the game's time scale is 0, and fixed steps give fixed results), and they deliver their callbacks
// in the input phase of every frame, on the main thread.
#pragma once

namespace adsandbox {

// Points both SDKs' clocks at the engine's real time; done at start-up, and again by tests that borrowed them.
void LinkToEngineClock();

}  // namespace adsandbox

// Runs both ad network SDKs inside the frame loop: their clock is the engine's real time (so ads count down
// while the game's time scale is 0, and fixed steps give fixed results), and they deliver their callbacks
// in the input phase of every frame, on the main thread.
#pragma once

namespace adsandbox {

// Points both SDKs' clocks at the engine's real time; done at start-up, and again by tests that borrowed them.
void LinkToEngineClock();
// Drops every pending load, callback and ad of both SDKs. The game does it as it exits, once its own objects
// are gone, so that nothing an SDK still holds outlives the SDK state it refers to.
void ShutDownNetworks();

}  // namespace adsandbox

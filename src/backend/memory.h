// How the game's process hands memory back to the system: set up first thing in main, and by the tests
// and benchmarks that measure the game's frames, so they see what the game sees.
#pragma once

namespace backend {

// Decoded art goes back to the system as soon as it is freed, and a frame's short-lived blocks (a scaled
// draw's intermediate picture) are reused instead of mapped afresh. Safe to call more than once.
void SetUpMemory();

// A scene switch: the short-lived blocks kept for the old scene's draws go back to the system, so they do
// not stand beside the new scene's art.
void ReleaseKeptMemory();

}  // namespace backend

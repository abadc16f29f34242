// Where SDL's own memory comes from. SDL's software renderer makes a temporary surface for a scaled draw
// that blends, is tinted or crosses the frame's edge (and for rotated or flipped ones), as large as the
// draw's destination, and frees it at once: from the C library each such block is a fresh mapping, its
// pages faulted in and zeroed on every draw. Large blocks SDL frees soon after making them are kept for
// the next ones instead; those it held longer (decoded art) go back to the system at once.
#pragma once

#include <cstddef>

namespace backend::sdl {

// Installs the allocator for SDL (and the SDL image and font libraries). Safe to call at any time, also
// after SDL allocated memory, and more than once.
void KeepSdlTemporaryBlocks();

// While one lives, the large blocks the calling thread frees are art being loaded (a decoded picture or a
// rasterised text, once it is a texture), handed back at once rather than kept as a draw's temporary:
// textures are made during the first frame that draws them, and a scene's worth of decoded pictures
// kept beside its textures would raise the game's peak memory.
class LoadingArt {
public:
    LoadingArt();
    ~LoadingArt();
    LoadingArt(const LoadingArt&) = delete;
    LoadingArt& operator=(const LoadingArt&) = delete;
};

// Large blocks kept for reuse now, and their bytes (for tests).
struct KeptBlocks {
    std::size_t blocks = 0, bytes = 0;
};
KeptBlocks SdlKeptBlocks();

}  // namespace backend::sdl

// Pictures with SDL2_image: surfaces owned by handle, the start-up pictures decoded ahead on worker threads
// (taken by SdlRenderer::LoadTexture), and PNG bytes decoded into RGBA pixels off the main thread.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "backend/renderer.h"

namespace backend::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture in a file (null when unreadable, with SDL_image's reason): an opaque PNG straight in the
// texture format (opaque_png.h), anything else through SDL_image.
SDL_Surface* LoadPicture(const std::filesystem::path& file);

// The decoded picture of that file when it was prefetched (waiting for it if need be); null otherwise.
SurfacePtr TakePrefetched(const std::filesystem::path& file);

// Decodes PNG bytes into tightly packed RGBA pixels; false with the reason when they do not decode.
bool DecodePng(std::span<const std::uint8_t> bytes, Image& picture, std::string& error);

}  // namespace backend::sdl

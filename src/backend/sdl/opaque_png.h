// The game's opaque pictures (every background) decoded straight into the software renderer's texture
// format. SDL_image gives an opaque true-colour PNG as 24-bit pixels, and making a texture of those
// converts them to 32 bits on the main thread first: half of that texture's cost, on the path to the first
// frame. Here libpng writes the 32-bit pixels as it decodes, on the decoding thread, and the texture is a
// plain copy. Any other kind of PNG (alpha, palette, grey, 16 bits) is left to SDL_image, whose pixels
// already are in a texture format.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace backend::sdl {

// The picture in SDL_PIXELFORMAT_RGB888 when the file is an 8-bit true-colour PNG without transparency;
// null otherwise, also when it cannot be read or decoded (SDL_image then tries it and says why). The stream
// is read from where it stands and left where the decoder stopped.
SDL_Surface* DecodeOpaquePng(SDL_RWops* in);
SDL_Surface* DecodeOpaquePng(const std::filesystem::path& file);

}  // namespace backend::sdl

/*
 * Loads a picture through SDL_image and repacks it as tight RGBA rows; a failed load or conversion
 * returns the image still empty.
 */
#include "support/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace testing_support {

engine::Image ReadPngImage(const std::filesystem::path& file) {
    engine::Image image;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface row may be padded: 3 pixels take 12 bytes here, while
    // pitch may be larger.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace testing_support

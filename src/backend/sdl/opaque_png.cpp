#include "backend/sdl/opaque_png.h"

#include <png.h>

namespace backend::sdl {
namespace {

// The largest side decoded here; anything larger is left to SDL_image and its own limits.
constexpr png_uint_32 kLargestSide = 16384;

// Every picture with alpha is refused here on its way to SDL_image: that is no error worth a line on
// standard error (libpng's own handlers print one), so a refusal only jumps back, and warnings say nothing.
[[noreturn]] void Refuse(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Quiet(png_structp, png_const_charp) {}

void Read(png_structp png, png_bytep into, png_size_t bytes) {
    if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png)), into, 1, bytes) != bytes) png_error(png, "cut short");
}

// libpng reports errors by a long jump back into this function, so it holds nothing with a destructor.
SDL_Surface* Decode(SDL_RWops* in) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Refuse, &Quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        SDL_free(rows);
        SDL_FreeSurface(surface);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return nullptr;
    }
    png_set_read_fn(png, in, &Read);
    png_set_user_limits(png, kLargestSide, kLargestSide);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8 ||
        png_get_valid(png, info, PNG_INFO_tRNS))
        png_error(png, "not an opaque true-colour picture");
    png_set_bgr(png);                            // the texture's bytes: blue, green, red,
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // and an unused fourth
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGB888);
    rows = static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * height));
    if (!surface || !rows) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    SDL_free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return surface;
}

}  // namespace

SDL_Surface* DecodeOpaquePng(SDL_RWops* in) { return Decode(in); }

SDL_Surface* DecodeOpaquePng(const std::filesystem::path& file) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* surface = Decode(in);
    SDL_RWclose(in);
    return surface;
}

}  // namespace backend::sdl

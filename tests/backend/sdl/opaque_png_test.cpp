// Opaque PNGs decoded straight into the texture format give exactly SDL_image's pixels (a shipped
// background, and an interlaced picture); any other kind of PNG, or a broken one, is left to SDL_image, quietly.
#include "backend/sdl/opaque_png.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/resources.h"
#include "support/temp_data_folder.h"

namespace {

// A shipped picture, as the build baked it.
std::filesystem::path Shipped(const char* path) { return engine::Resources::Resolve(path).value_or(path); }

// Every pixel's red, green and blue of a decoded picture against SDL_image's of the same file.
void ExpectSdlImagesPixels(const std::filesystem::path& file) {
    SDL_Surface* decoded = backend::sdl::DecodeOpaquePng(file);
    ASSERT_NE(decoded, nullptr) << file;
    EXPECT_EQ(decoded->format->format, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* reference = IMG_Load(file.c_str());
    ASSERT_NE(reference, nullptr) << IMG_GetError();
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGB888, 0);
    ASSERT_EQ(decoded->w, expected->w);
    ASSERT_EQ(decoded->h, expected->h);
    int differing = 0;
    for (int y = 0; y < decoded->h; ++y)
        for (int x = 0; x < decoded->w; ++x) {
            const auto at = [&](SDL_Surface* s) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] & 0xffffff;
            };
            differing += at(decoded) != at(expected);
        }
    EXPECT_EQ(differing, 0) << file;
    SDL_FreeSurface(expected);
    SDL_FreeSurface(reference);
    SDL_FreeSurface(decoded);
}

// A small true-colour picture written with libpng, interlaced or not.
void WriteRgbPng(const std::filesystem::path& file, int width, int height, bool interlaced) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>(i * 7 + i / 3);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * width * 3;
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

TEST(OpaquePng, GivesSdlImagesPixelsInTheTextureFormat) {
    ExpectSdlImagesPixels(Shipped("backgrounds/splash.png"));
    TempDataFolder folder;
    WriteRgbPng(folder.path() / "interlaced.png", 37, 23, true);
    ExpectSdlImagesPixels(folder.path() / "interlaced.png");
}

TEST(OpaquePng, LeavesOtherPicturesAndBrokenFilesToSdlImage) {
    EXPECT_EQ(backend::sdl::DecodeOpaquePng(Shipped("ui/consent_dialog.png")), nullptr) << "a picture with alpha";
    TempDataFolder folder;
    EXPECT_EQ(backend::sdl::DecodeOpaquePng(folder.path() / "missing.png"), nullptr);
    std::ifstream in(Shipped("backgrounds/splash.png"), std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    for (const std::size_t kept : {std::size_t{8}, std::size_t{40}, bytes.size() / 2}) {
        std::ofstream(folder.path() / "cut.png", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(kept));
        EXPECT_EQ(backend::sdl::DecodeOpaquePng(folder.path() / "cut.png"), nullptr) << "cut after " << kept << " bytes";
    }
}

// Most of the game's pictures have alpha and are refused here on their way to SDL_image: the game's log
// must not get a line for each.
TEST(OpaquePng, ARefusedPictureSaysNothing) {
    testing::internal::CaptureStderr();
    SDL_Surface* decoded = backend::sdl::DecodeOpaquePng(Shipped("ui/consent_dialog.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(decoded, nullptr);
}

}  // namespace

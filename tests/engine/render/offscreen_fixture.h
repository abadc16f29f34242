// A small offscreen frame with its own asset root, for render tests that read pixels back.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "backend/sdl/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/render/renderer.h"

namespace engine::testing {

using backend::sdl::SdlRenderer;
using Pixel = Image::Pixel;
inline constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kMagenta{255, 0, 255, 255};

// A surface whose every pixel comes from the function; the caller frees it.
inline SDL_Surface* MakeSurface(int w, int h, const std::function<Pixel(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel p = pixel(x, y);
            auto* dst = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            dst[0] = p.r, dst[1] = p.g, dst[2] = p.b, dst[3] = p.a;
        }
    return s;
}

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr Size kFrame{64, 48};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetLogEcho(false);
        ClearLog();
        savedRoots_ = Resources::Roots();
        root_ = std::filesystem::temp_directory_path() /
                ("styleduel-render-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_);
        // The game's font as the art bake will place it.
        std::filesystem::create_directory_symlink("/usr/share/fonts/truetype/quicksand", root_ / "fonts");
        Resources::SetRoots({root_});
        renderer_ = SdlRenderer::CreateOffscreen(kFrame);
        ASSERT_NE(renderer_, nullptr);
    }

    static SDL_Surface* MakeSurface(int w, int h, const std::function<Pixel(int, int)>& pixel) {
        return ::engine::testing::MakeSurface(w, h, pixel);
    }

    void TearDown() override {
        renderer_.reset();
        Resources::SetRoots(savedRoots_);
        std::filesystem::remove_all(root_);
        SetLogEcho(true);
    }

    TexturePtr MakeTexture(int w, int h, const std::function<Pixel(int, int)>& pixel) {
        SDL_Surface* s = MakeSurface(w, h, pixel);
        TexturePtr t = renderer_->CreateTexture(s);
        SDL_FreeSurface(s);
        return t;
    }

    // Count of frame pixels equal to the colour inside the rect [x0, x1) x [y0, y1).
    static int CountIn(const Image& image, Pixel colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += image.At(x, y) == colour;
        return n;
    }

    std::filesystem::path root_;
    std::unique_ptr<SdlRenderer> renderer_;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

// The same, for components that run frames: the world and clock start clean and are cleared afterwards.
class OffscreenEngineTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        OffscreenTest::TearDown();
    }
};

}  // namespace engine::testing

namespace engine {
inline void PrintTo(const Image::Pixel& p, std::ostream* os) {
    *os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine

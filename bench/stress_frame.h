// The stress frame every frame benchmark draws, so their figures compare: a 1080x1920 portrait frame,
// 2,000 sprites (8 different 64x64 discs with soft alpha edges, scattered over the frame) and 200
// pre-rasterised text labels (Quicksand Regular 32pt, "Label N"), drawn back to front each frame.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace bench {

inline constexpr int kFrameWidth = 1080, kFrameHeight = 1920;
inline constexpr int kSprites = 2000, kLabels = 200, kSpriteTextures = 8, kSpriteSize = 64;
inline constexpr int kLabelPointSize = 32;
inline const std::string kLabelFontDir = "/usr/share/fonts/truetype/quicksand";
inline const std::string kLabelFontFile = "Quicksand-Regular.ttf";
inline const std::string kLabelFont = kLabelFontDir + "/" + kLabelFontFile;

// A deterministic scatter: the i-th item's top-left corner.
inline SDL_FPoint Scatter(int i, int itemWidth, int itemHeight) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
    const float x = float(h % std::uint32_t(kFrameWidth - itemWidth));
    h = h * 2246822519u + 3266489917u;
    const float y = float((h >> 8) % std::uint32_t(kFrameHeight - itemHeight));
    return {x, y};
}

// The i-th sprite picture: a coloured disc whose edge fades out over two pixels. The caller frees it.
inline SDL_Surface* MakeSpriteSurface(int i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint8 r = Uint8(60 + 25 * i), g = Uint8(200 - 20 * i), b = Uint8(90 + 40 * (i % 4));
    const float radius = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float alpha = std::clamp((radius - d) / 2.0f, 0.0f, 1.0f);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = r, p[1] = g, p[2] = b, p[3] = Uint8(alpha * 255);
        }
    return s;
}

}  // namespace bench

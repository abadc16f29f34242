// The baseline: the stress frame drawn by a bare SDL2 loop on the software renderer, with no engine in
// between. The engine's frame benchmarks are read as a ratio to this figure.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "stress_frame.h"

namespace {

// Builds every texture and rectangle once, then times only the repeated clear, copies and present
// into an in-memory surface. Sprites and labels take their positions from one shared scatter
// sequence, so the layout is the same on every run. Setup goes surface, renderer, textures, and
// teardown runs the other way, because each depends on the one before it.
void BM_BareSdlStressFrame(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, bench::kFrameWidth, bench::kFrameHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(bench::kLabelFont.c_str(), bench::kLabelPointSize);
    if (!renderer || !font) {
        state.SkipWithError("no software renderer or no font");
        return;
    }

    std::vector<SDL_Texture*> sprites;
    for (int i = 0; i < bench::kSpriteTextures; ++i) {
        SDL_Surface* s = bench::MakeSpriteSurface(i);
        // The texture holds its own copy of the pixels, so the surface can be freed straight
        // after.
        sprites.push_back(SDL_CreateTextureFromSurface(renderer, s));
        SDL_SetTextureBlendMode(sprites.back(), SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    struct Label {
        SDL_Texture* texture;
        SDL_FRect rect;
    };
    std::vector<Label> labels;
    for (int i = 0; i < bench::kLabels; ++i) {
        const std::string text = "Label " + std::to_string(i);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        // Label indices carry on where the sprites stop: with 2,000 sprites, label 0 takes scatter
        // index 2,000 rather than reusing sprite 0's.
        const SDL_FPoint at = bench::Scatter(i + bench::kSprites, s->w, s->h);
        labels.push_back({SDL_CreateTextureFromSurface(renderer, s), {at.x, at.y, float(s->w), float(s->h)}});
        SDL_FreeSurface(s);
    }
    std::vector<SDL_FRect> spriteRects;
    for (int i = 0; i < bench::kSprites; ++i) {
        const SDL_FPoint at = bench::Scatter(i, bench::kSpriteSize, bench::kSpriteSize);
        spriteRects.push_back({at.x, at.y, float(bench::kSpriteSize), float(bench::kSpriteSize)});
    }

    for (auto _ : state) {
        // Matches the clear colour of BM_EngineStressFrame, which passes these values divided by
        // 255; change both together.
        SDL_SetRenderDrawColor(renderer, 250, 230, 240, 255);
        SDL_RenderClear(renderer);
        // Sprites go first, so labels land on top of them.
        for (int i = 0; i < bench::kSprites; ++i)
            SDL_RenderCopyF(renderer, sprites[i % bench::kSpriteTextures], nullptr, &spriteRects[i]);
        for (const Label& label : labels) SDL_RenderCopyF(renderer, label.texture, nullptr, &label.rect);
        SDL_RenderPresent(renderer);  // the software renderer draws its batch here
        benchmark::DoNotOptimize(frame->pixels);
    }

    // Textures must go before their renderer, since SDL_DestroyRenderer frees any still left and
    // these handles would then dangle.
    for (const Label& label : labels) SDL_DestroyTexture(label.texture);
    for (SDL_Texture* t : sprites) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_BareSdlStressFrame)->Unit(benchmark::kMillisecond);

}  // namespace

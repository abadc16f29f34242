// The stress frame drawn through the engine's renderer (offscreen backend) instead of bare SDL calls:
// the cost of the drawing interface alone, before objects, components and UI layout add theirs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "backend/sdl/sdl_renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/resources.h"
#include "stress_frame.h"

namespace {

void BM_RendererStressFrame(benchmark::State& state) {
    auto renderer = backend::sdl::SdlRenderer::CreateOffscreen({bench::kFrameWidth, bench::kFrameHeight});
    // The baked copy of the bare loop's font file, found through the game's own asset roots.
    auto text = backend::CreateTextRasterizer(*renderer, [](std::string_view path) { return engine::Resources::Resolve(path); });
    engine::TextStyle style;
    style.font = "fonts/" + bench::kLabelFontFile;
    style.pointSize = bench::kLabelPointSize;
    if (text->LineHeight(style) == 0) {
        state.SkipWithError("no font");
        return;
    }
    std::vector<engine::TexturePtr> sprites;
    for (int i = 0; i < bench::kSpriteTextures; ++i) {
        SDL_Surface* s = bench::MakeSpriteSurface(i);
        sprites.push_back(renderer->CreateTexture(s));
        SDL_FreeSurface(s);
    }
    struct Label {
        engine::TexturePtr texture;
        engine::Rect rect;
    };
    std::vector<Label> labels;
    for (int i = 0; i < bench::kLabels; ++i) {
        const engine::RenderedText rendered = text->Render(style, "Label " + std::to_string(i));
        const SDL_FPoint at = bench::Scatter(i + bench::kSprites, rendered.size.w, rendered.size.h);
        labels.push_back({rendered.texture, {at.x, at.y, float(rendered.size.w), float(rendered.size.h)}});
    }
    std::vector<engine::Rect> spriteRects;
    for (int i = 0; i < bench::kSprites; ++i) {
        const SDL_FPoint at = bench::Scatter(i, bench::kSpriteSize, bench::kSpriteSize);
        spriteRects.push_back({at.x, at.y, float(bench::kSpriteSize), float(bench::kSpriteSize)});
    }

    for (auto _ : state) {
        renderer->BeginFrame({250 / 255.0f, 230 / 255.0f, 240 / 255.0f, 1});
        for (int i = 0; i < bench::kSprites; ++i)
            renderer->DrawTexture(*sprites[i % bench::kSpriteTextures], {}, spriteRects[i]);
        for (const Label& label : labels) renderer->DrawTexture(*label.texture, {}, label.rect);
        renderer->Present();
    }
}
BENCHMARK(BM_RendererStressFrame)->Unit(benchmark::kMillisecond);

}  // namespace

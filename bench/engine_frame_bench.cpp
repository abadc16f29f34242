// Whole engine frames (update, layout, the scene renderer drawing offscreen) of two scenes: the showcase
// scene as it ships, and the stress frame of stress_frame.h built as a scene - 2,000 raw images and 200
// text labels under one canvas - so its figure divided by BM_BareSdlStressFrame is the engine's overhead.
#include <benchmark/benchmark.h>

#include <string>

#include "backend/sdl/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_image.h"
#include "engine/world.h"
#include "stress_frame.h"

namespace {
using namespace engine;

constexpr float kStep = 1.0f / 60;

// A UI object at canvas point `topLeft` with the given size, under `parent`.
SceneObject* Place(SceneObject* parent, const std::string& name, SDL_FPoint topLeft, Vec2 size) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    RectLayout& r = o->rect();
    r.anchorFrom = r.anchorTo = r.pivot = {0, 0};
    r.sizeOffset = size;
    o->SetPosition({topLeft.x, topLeft.y, 0});
    return o;
}

void BuildStressScene(Renderer& renderer) {
    SceneObject* canvas = World::Get().CreateObject("Canvas");
    canvas->rect();
    canvas->AddComponent<ui::Canvas>();
    std::vector<TexturePtr> discs;
    for (int i = 0; i < bench::kSpriteTextures; ++i) {
        SDL_Surface* s = bench::MakeSpriteSurface(i);
        discs.push_back(backend::sdl::Native(renderer).CreateTexture(s));
        SDL_FreeSurface(s);
    }
    const Vec2 spriteSize{float(bench::kSpriteSize), float(bench::kSpriteSize)};
    for (int i = 0; i < bench::kSprites; ++i) {
        SceneObject* o = Place(canvas, "Sprite", bench::Scatter(i, bench::kSpriteSize, bench::kSpriteSize), spriteSize);
        o->AddComponent<ui::TextureImage>()->SetTexture(discs[i % bench::kSpriteTextures]);
    }
    // Labels sit where the baseline puts them; their rects are wide enough that nothing wraps.
    constexpr int kLabelBoxW = 200, kLabelBoxH = 48;
    for (int i = 0; i < bench::kLabels; ++i) {
        SceneObject* o = Place(canvas, "Label", bench::Scatter(i + bench::kSprites, kLabelBoxW, kLabelBoxH),
                              {float(kLabelBoxW), float(kLabelBoxH)});
        auto* label = o->AddComponent<ui::Text>();
        label->text = "Label " + std::to_string(i);
        label->font = "fonts/" + bench::kLabelFontFile;
        label->fontSize = bench::kLabelPointSize;
        label->wrap = false;
    }
}

// A clean world on this build's asset roots (another benchmark may have pointed them elsewhere).
void Begin() {
    SetLogEcho(false);
    Engine::Reset();
    Resources::SetRoots(Resources::DefaultRoots());
}

void RunFrames(benchmark::State& state) {
    for (int i = 0; i < 3; ++i) Engine::Frame(kStep);  // Start, first layout, text rasterised once
    for (auto _ : state) Engine::Frame(kStep);
}

void BM_EngineShowcaseFrame(benchmark::State& state) {
    Begin();
    auto media = MediaStack::Offscreen({bench::kFrameWidth, bench::kFrameHeight});
    if (!media || !SceneManager::LoadNow("Showcase")) {
        state.SkipWithError("no offscreen frame or no Showcase scene (build the assets first)");
        return;
    }
    RunFrames(state);
    Engine::Reset();
}
BENCHMARK(BM_EngineShowcaseFrame)->Unit(benchmark::kMillisecond);

void BM_EngineStressFrame(benchmark::State& state) {
    Begin();
    auto media = MediaStack::Offscreen({bench::kFrameWidth, bench::kFrameHeight});
    if (!media) {
        state.SkipWithError("no offscreen frame");
        return;
    }
    ui::SceneRenderer::SetClearColor({250 / 255.0f, 230 / 255.0f, 240 / 255.0f, 1});
    BuildStressScene(media->renderer());
    RunFrames(state);
    Engine::Reset();
}
BENCHMARK(BM_EngineStressFrame)->Unit(benchmark::kMillisecond);

}  // namespace

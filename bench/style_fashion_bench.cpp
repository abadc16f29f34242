// The fashion dressing screen at 1080x1920 as the game ships it (assets/scenes/FashionStyle.json): all
// thirteen lists built, the dresses list open, the girl dressed in ten categories (five of them recoloured
// with a swatch) and the opponent dressed in colours drawn at random and shown beside her. Three figures:
//   BM_FashionDressingFrame  - one whole engine frame of that screen (update, layout, scene renderer);
//   BM_BareSdlFashionFrame   - a bare SDL2 loop drawing the same textured quads, panels and texts: every
//                              draw of one engine frame recorded and replayed with SDL calls alone
//                              (frame_replay.h) - the baseline;
//   BM_FashionSceneToFirstFrame - from asking for the scene to its first drawn frame, art decoded from
//                              its files (a fresh texture cache each time, as on the first visit).
// Run them together (one run, interleaved) and read the engine frame as a ratio to the bare loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "backend/memory.h"
#include "frame_replay.h"
#include "engine/object.h"
#include "engine/world.h"
#include "styles/fashion_style.h"
#include "styles/item_colours.h"

namespace {
using namespace engine;

// Dresses the girl (every other item recoloured), dresses and shows the opponent, opens the dresses list
// and lets the zoom settle.
bool Dress() {
    SceneObject* owner = World::Get().FindPath("Style");
    auto* style = owner ? owner->FindComponent<styles::FashionStyle>() : nullptr;
    auto* colours = owner ? owner->FindComponent<styles::ItemColours>() : nullptr;
    if (!style || !colours) return false;
    const int picks[][2] = {{8, 9}, {5, 7}, {7, 8}, {4, 9}, {3, 6}, {6, 5}, {9, 8}, {10, 9}, {13, 7}, {2, 9}};
    int swatch = 0;
    for (const auto& [category, entry] : picks) {
        style->SelectCategory(category);
        style->selectedIndex = entry;
        style->SelectItem(entry);
        if (++swatch % 2 == 0) colours->Choose(swatch / 2);
    }
    style->DressUpOpponent();
    style->opponentGirl->SetShown(true);
    bench::Screen::Frames(90);  // zoom, sparkles and the opponent's entrance are over
    return true;
}

// (The replay first: the engine frame applies the game's memory policy, which stays.)
void BM_BareSdlFashionFrame(benchmark::State& state) {
    bench::Screen screen;
    if (!screen.ok() || !screen.Open("FashionStyle") || !Dress())
        return state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
    bench::MeasureBareReplay(state, screen);
}
BENCHMARK(BM_BareSdlFashionFrame)->Unit(benchmark::kMillisecond);

void BM_FashionDressingFrame(benchmark::State& state) {
    backend::SetUpMemory();
    bench::Screen screen;
    if (!screen.ok() || !screen.Open("FashionStyle") || !Dress())
        return state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
    for (auto _ : state) bench::Screen::Frames(1);
}
BENCHMARK(BM_FashionDressingFrame)->Unit(benchmark::kMillisecond);

void BM_FashionSceneToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<bench::Screen>();
        state.ResumeTiming();
        if (!screen->ok() || !screen->Open("FashionStyle"))
            return state.SkipWithError("no offscreen frame or no FashionStyle scene (build the assets first)");
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FashionSceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

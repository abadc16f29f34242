// The animation phase under load: many looping tweens, and particle systems kept full, stepped by the
// frame loop exactly as in the game (no drawing), so their per-frame cost reads on its own.
// Measured (RelWithDebInfo, g++ 12, 15-core 2.4 GHz VM, median of 3): 3,000 tweens 74 us a frame,
// 10,000 live particles 35 us a frame; both grow linearly with the count.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace {
using namespace engine;

// state.range(0) objects, each with a move, a rotate and a scale tween running back and forth.
void BM_TweenFrame(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* o = World::Get().CreateObject("Item");
        const TweenSettings s{.duration = 1, .isLocal = true, .ease = "easeOutElastic", .loop = "pingPong"};
        Tweens::MoveTo(*o, {100, 50, 0}, s);
        Tweens::RotateTo(*o, {0, 0, 90}, s);
        Tweens::ScaleTo(*o, {2, 2, 2}, s).get()->SetRepeatDelay(0.25f);
    }
    for (auto _ : state) Engine::Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
    Engine::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// Ten systems of state.range(0) particles each, emitting as fast as they die.
void BM_ParticleFrame(benchmark::State& state) {
    Engine::Reset();
    const int perSystem = static_cast<int>(state.range(0));
    for (int i = 0; i < 10; ++i) {
        auto* ps = World::Get().CreateObject("Sparks")->AddComponent<ParticleSystem>();
        ps->maxParticles = perSystem;
        ps->startLifetime = 1;
        ps->emissionRate = static_cast<float>(perSystem);
        ps->gravity = {0, 300, 0};
        ps->colorOverLifetime = true;
    }
    for (int i = 0; i < 90; ++i) Engine::Frame(1.0f / 60);  // fill up
    for (auto _ : state) Engine::Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
    Engine::Reset();
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000);

}  // namespace

// Every screen the game ships (assets/build.json), settled, at 1080x1920: its engine frame beside a bare
// SDL2 replay of its own recorded draws (frame_replay.h), interleaved in one run.
//   BM_ShippedScreenReplay/<scene> - one settled frame's draws by SDL calls alone - the baseline;
//   BM_ShippedScreenFrame/<scene>  - one whole engine frame (update, layout, scene renderer) under the game's
//                                    memory policy, with the minor page faults and allocations of 60 settled
//                                    frames as counters.
// The main menu is measured with its daily reward panel up (a translucent shade over the whole menu).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "backend/memory.h"
#include "frame_replay.h"
#include "engine/object.h"
#include "engine/world.h"
#include "promo/daily_rewards_interface.h"
#include "support/allocation_count.h"

namespace {
using namespace engine;

constexpr int kSettleFrames = 240;  // four seconds: entrances, fades and first rasterising are over

struct ShippedScreen {
    const char* scene;
    bool (*prepare)();  // brings the screen into the state measured, after it settled
};

bool AsShipped() { return true; }

bool DailyRewardPanelUp() {
    std::vector<SceneObject*> found;
    World::Get().FindAll("DailyRewards", found);
    for (SceneObject* o : found)
        if (auto* panel = o->FindComponent<promo::DailyRewardsInterface>()) {
            panel->Open();
            bench::Screen::Frames(kSettleFrames);
            return true;
        }
    return false;
}

const std::vector<ShippedScreen> kScreens = {
    {"Consent", AsShipped},           {"MySplashScreen", AsShipped},    {"MyMainMenu", DailyRewardPanelUp},
    {"MyLevelSelection", AsShipped},  {"MyGamePlay", AsShipped},        {"ModeSelection", AsShipped},
    {"MyPlayerSelection", AsShipped}, {"FashionStyle", AsShipped},      {"IndianStyle", AsShipped},
    {"RedCarpetStyle", AsShipped},
};

bool Settle(bench::Screen& screen, const ShippedScreen& shipped) {
    if (!screen.ok() || !screen.Open(shipped.scene)) return false;
    bench::Screen::Frames(kSettleFrames);
    return shipped.prepare();
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

void EngineFrame(benchmark::State& state, const ShippedScreen& shipped) {
    backend::SetUpMemory();
    bench::Screen screen;
    if (!Settle(screen, shipped)) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    const long faults = MinorFaults(), allocations = testing_support::ThreadAllocations();
    bench::Screen::Frames(60);
    state.counters["faults/60 frames"] = static_cast<double>(MinorFaults() - faults);
    state.counters["allocs/60 frames"] = static_cast<double>(testing_support::ThreadAllocations() - allocations);
    for (auto _ : state) bench::Screen::Frames(1);
}

void BareReplayFrame(benchmark::State& state, const ShippedScreen& shipped) {
    bench::Screen screen;
    if (!Settle(screen, shipped)) return state.SkipWithError("no offscreen frame or no scene (build the assets first)");
    bench::MeasureBareReplay(state, screen);
}

// Every replay first: the engine frames apply the game's memory policy, which stays (frame_replay.h).
const bool kRegistered = [] {
    for (const ShippedScreen& shipped : kScreens)
        benchmark::RegisterBenchmark((std::string("BM_ShippedScreenReplay/") + shipped.scene).c_str(),
                                     [shipped](benchmark::State& s) { BareReplayFrame(s, shipped); })
            ->Unit(benchmark::kMillisecond);
    for (const ShippedScreen& shipped : kScreens)
        benchmark::RegisterBenchmark((std::string("BM_ShippedScreenFrame/") + shipped.scene).c_str(),
                                     [shipped](benchmark::State& s) { EngineFrame(s, shipped); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

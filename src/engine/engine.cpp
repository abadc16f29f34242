/*
 * Keeps one process-wide list of systems, sorted by phase and then order, and drives a frame by
 * running a phase's share of that list around the world's own steps. Sorting happens on
 * registration, so running a phase is a plain filtered walk. Resetting clears the world, scenes,
 * clock and pause flag but leaves the registered systems in place.
 */
#include "engine/engine.h"

#include <algorithm>
#include <vector>

#include "engine/app_pause.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {
struct System {
    int id;
    Phase phase;
    int order;
    std::function<void()> run;
};
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}
int& NextId() {
    static int id = 1;
    return id;
}
// A system must not add or remove systems while it runs, as that would shift elements under this
// loop.
void Run(Phase phase) {
    for (const auto& s : Systems())
        if (s.phase == phase) s.run();
}
}  // namespace

int Engine::AddSystem(Phase phase, int order, std::function<void()> run) {
    auto& systems = Systems();
    int id = NextId()++;
    systems.push_back({id, phase, order, std::move(run)});
    // Stable, so systems with equal phase and order run in the order they were added.
    std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(Systems(), [id](const System& s) { return s.id == id; });
}

void Engine::Frame(float unscaledDelta, Drawing drawing) {
    World& world = World::Get();
    world.FreeReleased();
    // Read before Input, which may change it. If the pause ends during Input, the frame runs in
    // full on a clock that was advanced as paused.
    const bool pausedBefore = AppPause::Active();
    Time::Advance(unscaledDelta, !pausedBefore);
    Run(Phase::Input);
    if (AppPause::Active()) {
        // Paused from this frame's input on (an ad came up): the game never saw this frame's time.
        if (!pausedBefore) Time::StandStill();
        if (drawing == Drawing::drawn) Run(Phase::Render);
        return;
    }
    world.RunStarts();
    world.RunUpdates();
    world.RunRoutines();
    world.RunDelayedCalls();
    world.RunAfterUpdates();
    Run(Phase::Animation);
    world.FlushDestroyed();
    SceneManager::ProcessPending();
    if (drawing == Drawing::drawn) Run(Phase::Render);
}

void Engine::Reset() {
    World::Get().Clear();
    SceneManager::Reset();
    Time::Reset();
    AppPause::Set(false);
}

}  // namespace engine

// The driver's fixed step and the frame runs every time-moving command shares.
#include "app/driver_clock.h"

#include "app/stop_signals.h"
#include "engine/app.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/time.h"

namespace app::driver_clock {
namespace {
float& StepSeconds() {
    static float step = 1.0f / 60;
    return step;
}
}  // namespace

void SetStep(float seconds) { StepSeconds() = seconds; }
float Step() { return StepSeconds(); }

nlohmann::json RunFrames(long long frames) {
    // Only the last frame is drawn: the frames before it are never seen (a screenshot draws afresh), and
    // drawing them is most of a long step's time where frames are drawn in software (a browser's WebGL).
    for (long long i = 0; i < frames && !engine::App::QuitRequested() && !StopAsked(); ++i)
        engine::Engine::Frame(Step(), i + 1 == frames ? engine::Drawing::drawn : engine::Drawing::undrawn);
    return Now();
}

nlohmann::json Now() {
    nlohmann::json answer{{"scene", engine::SceneManager::ActiveScene()},
                          {"time", engine::Time::time()},
                          {"realtime", engine::Time::realSeconds()},
                          {"frame", engine::Time::frameCount()}};
    if (engine::App::QuitRequested()) answer["quit"] = true;
    return answer;
}

}  // namespace app::driver_clock

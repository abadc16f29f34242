// Driver commands that move time and change scenes: step, wait, load.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/driver_clock.h"
#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "engine/scene_manager.h"

namespace app {

namespace {
using automation::CommandError;
using json = nlohmann::json;

// One command runs at most this many frames (about 28 minutes of game time at 60 steps a second), so a
// mistyped count answers at once instead of running for ever; longer stretches take several commands.
constexpr long long kMaxFramesPerCommand = 100'000;
const std::string kFrameLimit = "at most " + std::to_string(kMaxFramesPerCommand) + " frames a command";

// {"cmd":"step","frames":N}: N fixed steps (1 when absent).
const automation::DriverCommand step{"step", [](const json& command) {
    const long long frames = automation::IntArg(command, "frames", 1);
    if (frames < 0) throw CommandError("\"frames\" must not be negative");
    if (frames > kMaxFramesPerCommand) throw CommandError("\"frames\" is too many: " + kFrameLimit);
    return driver_clock::RunFrames(frames);
}};

// {"cmd":"wait","seconds":S}: as many fixed steps as cover S seconds of unscaled time, so a wait also
// passes while the game's time scale is 0.
const automation::DriverCommand wait{"wait", [](const json& command) {
    const double seconds = automation::NumberArg(command, "seconds");
    if (!std::isfinite(seconds) || seconds < 0) throw CommandError("\"seconds\" must be a number of seconds, not negative");
    // The small allowance keeps float steps such as 1/60 from adding a frame (60 steps make one second).
    const double frames = std::ceil(seconds / driver_clock::Step() - 1e-4);
    // Checked as a double: a count past what a whole number holds would wrap into no frames at all.
    if (frames > static_cast<double>(kMaxFramesPerCommand))
        throw CommandError("\"seconds\" is too long a wait: " + kFrameLimit);
    return driver_clock::RunFrames(static_cast<long long>(std::max(frames, 0.0)));
}};

// {"cmd":"load","scene":"Name"}: replaces the scene at once, as a screen's immediate load does.
const automation::DriverCommand load{"load", [](const json& command) {
    const std::string scene = automation::StringArg(command, "scene");
    if (!engine::SceneManager::LoadNow(scene)) {
        const auto& problems = engine::SceneManager::LastProblems();
        throw CommandError("cannot load scene " + scene + (problems.empty() ? "" : ": " + problems.front()));
    }
    json answer = driver_clock::Now();
    if (const auto& problems = engine::SceneManager::LastProblems(); !problems.empty()) answer["problems"] = problems;
    return answer;
}};

}  // namespace

}  // namespace app

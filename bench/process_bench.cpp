// Whole runs of the built game as separate processes:
//   BM_SessionPeakMemory - the peak resident memory of a driver session through every scene file of the
//     game (each loaded and run for two seconds, the whole round twice), beside the peak of the largest
//     single scene run on its own; the goal is a session that stays within a small factor of one scene.
//   BM_ColdStart{Headless,Window} - from starting the process to its first presented frame, the game beside
//     a bare SDL2 program (bare_sdl_start) that opens the same offscreen surface or window, loads one PNG
//     and one font and presents; interleaved in one run, the figure to read is the ratio. The window pair
//     runs on the display in DISPLAY, or on an Xvfb server the benchmark starts (skipped without one).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "scratch_folder.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr const char* kFirstFrameLine = "First frame presented";

struct Scratch {
    bench::ScratchFolder folder;
    const fs::path path = folder.path();
};

// A child process with its standard input fed from a file and its standard error read through a pipe.
struct Child {
    pid_t pid = -1;
    int err = -1;

    bool Start(std::vector<std::string> args, const std::vector<std::string>& env, const fs::path& input) {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings(env);
        for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : envStrings) envp.push_back(e.data());
        envp.push_back(nullptr);
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        err = pipeFds[0];
        return failed == 0;
    }
    // Reads standard error until a line holding `text` (true) or the end of the stream or time (false).
    bool WaitForLine(const std::string& text, std::chrono::seconds timeout) {
        std::string seen;
        const auto deadline = Clock::now() + timeout;
        char buffer[4096];
        while (Clock::now() < deadline) {
            pollfd p{err, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const ssize_t n = read(err, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<std::size_t>(n));
            if (seen.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Drains standard error and waits for the end: the peak resident memory in KiB (0 when it failed).
    long Finish(bool stop) {
        if (stop) kill(pid, SIGTERM);
        char buffer[4096];
        while (read(err, buffer, sizeof buffer) > 0) {
        }
        close(err);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : 0;
    }
};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(STYLEDUEL_ASSETS_DIR) / "scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs a driver session over these commands (one per line); its peak memory in KiB, 0 when it failed.
long DriverPeak(const Scratch& scratch, const std::string& startScene, const std::string& commands) {
    const fs::path input = scratch.path / "commands.txt";
    {
        FILE* f = std::fopen(input.c_str(), "w");
        if (!f) return 0;
        std::fputs((commands + "{\"cmd\":\"quit\"}\n").c_str(), f);
        std::fclose(f);
    }
    fs::remove_all(scratch.path / "data");
    fs::create_directories(scratch.path / "data");
    Child child;
    if (!child.Start({STYLEDUEL_BINARY, "--drive", "--scene", startScene, "--data-dir", (scratch.path / "data").string()},
                     {}, input))
        return 0;
    return child.Finish(false);
}

std::string RunScene(const std::string& name) {
    return "{\"cmd\":\"load\",\"scene\":\"" + name + "\"}\n{\"cmd\":\"step\",\"frames\":120}\n";
}

void BM_SessionPeakMemory(benchmark::State& state) {
    Scratch scratch;
    const std::vector<std::string> scenes = SceneNames();
    long largestScene = 0, session = 0;
    std::string largestName;
    for (auto _ : state) {
        for (const auto& scene : scenes) {
            const long peak = DriverPeak(scratch, scene, RunScene(scene));
            if (peak == 0) return state.SkipWithError(("the driver failed on " + scene).c_str());
            if (peak > largestScene) largestScene = peak, largestName = scene;
        }
        std::string round;
        for (const auto& scene : scenes) round += RunScene(scene);
        session = DriverPeak(scratch, scenes.front(), round + round);
        if (session == 0) return state.SkipWithError("the driver session failed");
    }
    state.SetLabel("largest scene: " + largestName + ", " + std::to_string(scenes.size()) + " scenes");
    state.counters["session MiB"] = session / 1024.0;
    state.counters["largest scene MiB"] = largestScene / 1024.0;
    state.counters["ratio"] = largestScene ? static_cast<double>(session) / largestScene : 0;
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Seconds from the start of the process to its first presented frame; none when it never showed one.
std::optional<double> StartToFirstFrame(std::vector<std::string> args, const std::vector<std::string>& env) {
    const auto start = Clock::now();
    Child child;
    if (!child.Start(std::move(args), env, {})) return std::nullopt;
    const bool shown = child.WaitForLine(kFirstFrameLine, std::chrono::seconds(30));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    child.Finish(true);
    if (!shown) return std::nullopt;
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void ColdStart(benchmark::State& state, bool window, const std::vector<std::string>& env) {
    Scratch scratch;
    const std::string data = (scratch.path / "data").string();
    fs::create_directories(data);
    std::vector<std::string> game{STYLEDUEL_BINARY, "--data-dir", data};
    std::vector<std::string> bare{STYLEDUEL_BARE_START, STYLEDUEL_BAKED_DIR};
    if (!window) game.insert(game.begin() + 1, "--headless"), bare.push_back("--headless");
    std::vector<double> games, bares;
    for (auto _ : state) {
        const auto b = StartToFirstFrame(bare, env);
        const auto g = StartToFirstFrame(game, env);
        if (!b || !g) return state.SkipWithError(!b ? "the bare SDL2 start showed no frame" : "the game showed no frame");
        bares.push_back(*b);
        games.push_back(*g);
        state.SetIterationTime(*g);
    }
    state.counters["bare ms"] = Median(bares) * 1000;
    state.counters["game ms"] = Median(games) * 1000;
    state.counters["ratio"] = Median(games) / Median(bares);
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, false, {}); }
BENCHMARK(BM_ColdStartHeadless)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// An Xvfb server on a free display number for as long as the benchmark runs.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 90; n < 100 && pid_ < 0; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
            display_ = ":" + std::to_string(n);
            std::vector<std::string> args{"/usr/bin/Xvfb", display_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
            posix_spawn_file_actions_destroy(&actions);
            for (int i = 0; i < 100 && pid_ > 0 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool ok() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

void BM_ColdStartWindow(benchmark::State& state) {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return ColdStart(state, true, {});
    if (!fs::exists("/usr/bin/Xvfb")) return state.SkipWithError("no display and no Xvfb");
    VirtualDisplay xvfb;
    if (!xvfb.ok()) return state.SkipWithError("Xvfb did not start");
    ColdStart(state, true, {"DISPLAY=" + xvfb.display()});
}
BENCHMARK(BM_ColdStartWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

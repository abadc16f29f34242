// The game in a real window, as ./play starts it, on a virtual X display (Xvfb), played with the mouse and
// the keyboard through xdotool: a fresh data folder, Yes on the consent dialog, Escape to close the daily
// reward, a click on play, and the mode selection screen reports its start. It needs the Xvfb and xdotool
// packages (scripts/install-deps); without them it is skipped with a note.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_data_folder.h"

namespace {

using namespace std::chrono_literals;

// A child process started with arguments (and extra environment), ended when it goes out of scope.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, const std::string& log = "") {
        pid_ = fork();
        if (pid_ != 0) return;
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        if (!log.empty()) {
            std::FILE* out = std::fopen(log.c_str(), "w");
            if (out) dup2(fileno(out), STDERR_FILENO), dup2(fileno(out), STDOUT_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t pid_ = -1;
};

// Runs a command to its end and gives what it printed (trailing newline removed).
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool Installed(const char* program) { return !Output(std::string("command -v ") + program).empty(); }

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < limit;) {
        if (condition()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

TEST(WindowRun, ClicksReachModeSelection) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing: run scripts/install-deps";
    TempDataFolder folder;
    const std::string display = ":" + std::to_string(150 + getpid() % 700);
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    Child xvfb({"Xvfb", display, "-screen", "0", "800x1100x24", "-nolisten", "tcp"}, {}, (folder / "xvfb.log").string());
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(socket); }, 10s)) << "Xvfb did not start on " << display;

    const std::filesystem::path events = folder / "events.jsonl";
    Child game({STYLEDUEL_BINARY, "--data-dir", folder.path().string(), "--analytics", events.string()},
               {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"}, (folder / "game.log").string());
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    std::string window;
    ASSERT_TRUE(WaitFor([&] { return !(window = Output(xdotool + "search --name 'Style Duel' 2>/dev/null | head -n 1")).empty(); }, 20s))
        << "no game window; the game said: " << ReadFile(folder / "game.log");
    // The window is 540x960: half the 1080x1920 canvas.
    auto click = [&](int x, int y) {
        Output(xdotool + "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    };
    auto reported = [&](const std::string& event) { return ReadFile(events).find(event) != std::string::npos; };
    std::this_thread::sleep_for(1s);
    click(372, 710);  // Yes on the consent dialog
    ASSERT_TRUE(WaitFor([&] { return reported("MainMenu:Started"); }, 15s)) << ReadFile(folder / "game.log");
    std::this_thread::sleep_for(500ms);
    Output(xdotool + "key --window " + window + " Escape");  // closes the daily reward that waits on a first run
    std::this_thread::sleep_for(500ms);
    click(270, 724);  // play
    EXPECT_TRUE(WaitFor([&] { return reported("ModeSelection:Started"); }, 15s))
        << "the mode selection did not start; events: " << ReadFile(events);
}

}  // namespace

// The game in a real window, as ./play starts it, on a virtual X display (Xvfb), played with the mouse and
// the keyboard through xdotool: a fresh data folder, Yes on the consent dialog, Escape to close the daily
// reward, a click on play, and the mode selection screen reports its start; and the window closed by a
// close request at many moments across the splash's switch to the menu ends the game cleanly. It needs the Xvfb and xdotool
// packages (scripts/install-deps); without them it is skipped with a note.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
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
    bool Running() {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) != 0) pid_ = -1;  // ended and reaped
        return pid_ > 0;
    }
    // Waits for the child to end by itself: its exit code, or -1 when it died of a signal or had to be
    // killed after `limit`.
    int WaitExit(std::chrono::milliseconds limit) {
        int status = 0;
        for (auto start = std::chrono::steady_clock::now(); waitpid(pid_, &status, WNOHANG) == 0;) {
            if (std::chrono::steady_clock::now() - start > limit) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// A virtual display for one test, and the game's window on it as xdotool finds it.
class VirtualDisplay {
public:
    // Xvfb picks a display number no other server holds and writes it to descriptor 3 (here a file of
    // the test's folder) once it takes connections, so parallel tests never share or race for a display.
    explicit VirtualDisplay(const TempDataFolder& folder) {
        const std::filesystem::path number = folder / "display";
        xvfb_ = std::make_unique<Child>(
            std::vector<std::string>{"sh", "-c",
                                     "exec Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>\"$0\"", number.string()},
            std::vector<std::string>{}, (folder / "xvfb.log").string());
        const bool announced = WaitFor([&] {
            return !xvfb_->Running() || ReadFile(number).find('\n') != std::string::npos;
        }, 20s);
        std::string digits = ReadFile(number);
        while (!digits.empty() && (digits.back() == '\n' || digits.back() == '\r')) digits.pop_back();
        name_ = ":" + digits;
        started_ = announced && xvfb_->Running() && !digits.empty() &&
                   WaitFor([&] { return !Xdotool("getmouselocation").empty(); }, 5s);
    }
    bool started() const { return started_; }
    const std::string& name() const { return name_; }
    std::string Xdotool(const std::string& args) const { return Output("DISPLAY=" + name_ + " xdotool " + args + " 2>/dev/null"); }
    // The game's visible window now: SDL may replace the first window it makes, so it is looked up afresh
    // for every command (a stale id is an X BadWindow error and a lost click).
    std::string Window() const { return Xdotool("search --onlyvisible --name 'Style Duel' | tail -n 1"); }

private:
    std::string name_;
    std::unique_ptr<Child> xvfb_;
    bool started_ = false;
};

// The game's environment on the virtual display. Its session bus is one that refuses at once: with none
// set, the D-Bus library SDL's video start asks would launch a bus of its own for the display, which can
// block the game's start for good on a busy machine.
std::vector<std::string> GameEnvironment(const TempDataFolder& folder, const VirtualDisplay& display) {
    return {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder / "no-session-bus").string()};
}

TEST(WindowRun, ClicksReachModeSelection) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing: run scripts/install-deps";
    TempDataFolder folder;
    VirtualDisplay display(folder);
    ASSERT_TRUE(display.started()) << "Xvfb did not start: " << ReadFile(folder / "xvfb.log");

    const std::filesystem::path events = folder / "events.jsonl";
    Child game({STYLEDUEL_BINARY, "--data-dir", folder.path().string(), "--analytics", events.string()},
               GameEnvironment(folder, display), (folder / "game.log").string());
    ASSERT_TRUE(WaitFor([&] { return !display.Window().empty(); }, 30s))
        << "no game window on " << display.name() << "; the game said: " << ReadFile(folder / "game.log")
        << "; the display said: " << ReadFile(folder / "xvfb.log");
    // The window is 540x960: half the 1080x1920 canvas.
    auto click = [&](int x, int y) {
        display.Xdotool("mousemove --window " + display.Window() + " " + std::to_string(x) + " " + std::to_string(y) +
                        " click 1");
    };
    auto reported = [&](const std::string& event) { return ReadFile(events).find(event) != std::string::npos; };
    // Yes on the consent dialog, again until it is taken: on a busy machine a click can come before the
    // dialog is up.
    auto consented = [&] { return ReadFile(folder / "Preferences.json").find("IsFirstTime") != std::string::npos; };
    ASSERT_TRUE(WaitFor([&] {
        click(372, 710);
        return WaitFor(consented, 2s);
    }, 40s)) << ReadFile(folder / "game.log");
    ASSERT_TRUE(WaitFor([&] { return reported("MainMenu:Started"); }, 30s)) << ReadFile(folder / "game.log");
    // Escape closes the daily reward that waits on a first run; then play, again until the mode selection starts.
    EXPECT_TRUE(WaitFor([&] {
        display.Xdotool("key --window " + display.Window() + " Escape");
        std::this_thread::sleep_for(500ms);
        click(270, 724);
        return WaitFor([&] { return reported("ModeSelection:Started"); }, 8s);
    }, 40s)) << "the mode selection did not start; events: " << ReadFile(events);
}

// The window closed as a window manager's close button does (WM_DELETE_WINDOW) at many moments across
// the splash's switch to the main menu: the game ends with exit code 0 every time.
TEST(WindowRun, AWindowClosedAcrossTheSplashToMenuSwitchExitsZero) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing: run scripts/install-deps";
    TempDataFolder folder;
    VirtualDisplay display(folder);
    ASSERT_TRUE(display.started()) << "Xvfb did not start: " << ReadFile(folder / "xvfb.log");
    const std::string closer = STYLEDUEL_ASSETS_DIR "/../tests/support/close_window.py ";
    const std::filesystem::path events = folder / "events.jsonl";
    // Runs the splash and closes its window `after` the window shows (or once the menu has started when
    // `after` is negative); the exit code, and how long the switch took from the window's showing.
    auto run = [&](std::chrono::milliseconds after, std::chrono::milliseconds* toMenu) {
        std::filesystem::remove(events);
        Child game({STYLEDUEL_BINARY, "--data-dir", folder.path().string(), "--analytics", events.string(), "--scene",
                    "MySplashScreen"},
                   GameEnvironment(folder, display), (folder / "game.log").string());
        std::string window;
        if (!WaitFor([&] { return !(window = display.Window()).empty(); }, 30s)) return -2;
        const auto shown = std::chrono::steady_clock::now();
        if (after.count() < 0) {
            if (!WaitFor([&] { return ReadFile(events).find("MainMenu:Started") != std::string::npos; }, 30s)) return -3;
            *toMenu = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - shown);
        } else {
            std::this_thread::sleep_for(after);
        }
        Output("DISPLAY=" + display.name() + " python3 " + closer + display.Window() + " 2>&1");
        return game.WaitExit(30s);
    };
    std::chrono::milliseconds toMenu{0};
    ASSERT_EQ(run(std::chrono::milliseconds(-1), &toMenu), 0) << ReadFile(folder / "game.log");
    for (int step = -5; step <= 5; ++step) {
        const auto after = std::max(std::chrono::milliseconds(0), toMenu + step * 120ms);
        EXPECT_EQ(run(after, nullptr), 0) << "closed " << after.count() << " ms after the window showed (the menu came at "
                                          << toMenu.count() << " ms): " << ReadFile(folder / "game.log");
    }
}

}  // namespace

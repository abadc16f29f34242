// The built game under the automation driver, for tests: starts `styleduel --headless --drive` with
// pipes, sends one command line and reads its one answer line. Standard error goes to a file the test
// can read. Without --data-dir among the arguments the game gets a fresh temporary data folder.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The arguments with a frame a quarter of the reference size (270x480) added: for sessions that step
// seconds of game time and check no pixel, or only roughly, since the frame size is most of their cost.
std::vector<std::string> SmallFrame(std::vector<std::string> args = {});

class DrivenGame {
public:
    explicit DrivenGame(std::vector<std::string> args = {});
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    // Sends one command and parses its answer; an answer that does not come or is not JSON fails the
    // test and gives {"ok": false, "error": ...}.
    nlohmann::json Ask(const nlohmann::json& command);
    // Sends one raw line and gives the raw answer line (none when the game gave none in time).
    std::optional<std::string> Send(std::string_view line);
    std::optional<std::string> ReadLine();
    // Closes the game's standard input (end of commands).
    void CloseInput();
    // Sends the game a signal (SIGTERM as the system ending it, SIGINT as Ctrl+C).
    void Signal(int signal);
    // Waits for the game to end: its exit code, or -1 when it had to be killed or died of a signal.
    int Wait();
    // Everything the game wrote to standard error so far.
    std::string ErrorOutput() const;
    // Anything on standard output after the last answer read (a well-behaved driver writes nothing more).
    std::string RemainingOutput();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    static constexpr std::chrono::seconds kTimeout{60};

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffered_;
    std::filesystem::path scratch_, dataFolder_;
    std::optional<int> exitCode_;
};

// Runs the built game to its end with these arguments and this standard input (and a fresh temporary
// data folder unless the arguments name one).
struct GameRun {
    int exitCode = -1;
    std::string out, err;
};
GameRun RunGame(const std::vector<std::string>& args, std::string_view input = {});

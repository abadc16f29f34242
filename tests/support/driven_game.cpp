// Spawning the built game with pipes, line-by-line exchange with timeouts, and whole runs to the end.
#include "support/driven_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

std::filesystem::path MakeScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-driven-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so afterwards the string holds the path of
    // the new folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    return pattern;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit code, or -1 when the process died of a signal or had to be killed after the timeout.
int WaitForExit(pid_t pid) {
    const auto deadline = Clock::now() + DrivenGame::kTimeout;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the process still runs, so the deadline is checked
    // about every 5 ms.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught or ignored; this second, blocking wait reaps the process so
            // that no zombie stays behind.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

void DrivenGame::Signal(int signal) {
    // The guard matters: kill with pid -1 would signal every process this user may signal.
    if (pid_ > 0) kill(pid_, signal);
}

std::vector<std::string> SmallFrame(std::vector<std::string> args) {
    args.insert(args.end(), {"--width", "270", "--height", "480"});
    return args;
}

DrivenGame::DrivenGame(std::vector<std::string> args) {
    scratch_ = MakeScratch();
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
        dataFolder_ = scratch_ / "data";
        // The program and its flags go in front of this pair below, giving: binary, --headless,
        // --drive, --data-dir, folder, then the caller's arguments.
        args.insert(args.begin(), {"--data-dir", dataFolder_.string()});
    } else {
        dataFolder_ = *(std::find(args.begin(), args.end(), "--data-dir") + 1);
    }
    args.insert(args.begin(), {STYLEDUEL_BINARY, "--headless", "--drive"});

    int toGame[2], fromGame[2];
    // Close-on-exec keeps the original pipe ends out of the game. If it held the write end of its
    // own input, closing ours would never give it end of file. The dup2 copies on stdin and stdout
    // do stay open.
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    const std::string errFile = (scratch_ / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The game has its own copies by now. With fromGame[1] still open here, ReadLine would never
    // see the game's end of output.
    close(toGame[0]);
    close(fromGame[1]);
    in_ = toGame[1];
    out_ = fromGame[0];
    if (failed) {
        pid_ = -1;
        throw std::runtime_error("cannot start " STYLEDUEL_BINARY);
    }
}

DrivenGame::~DrivenGame() {
    // Input is closed before the wait, as a game still waiting for commands could otherwise sit
    // there until the timeout kills it.
    CloseInput();
    Wait();
    if (out_ >= 0) close(out_);
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
}

std::optional<std::string> DrivenGame::Send(std::string_view line) {
    std::string text(line);
    text += '\n';
    // write may take only part of the line, so the loop goes on from what was sent. After
    // CloseInput the result is nullopt at once.
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = in_ < 0 ? -1 : write(in_, text.data() + sent, text.size() - sent);
        if (n <= 0) return std::nullopt;
        sent += static_cast<std::size_t>(n);
    }
    return ReadLine();
}

// One deadline covers the whole line, however many reads it takes. Bytes past the newline stay in
// buffered_ for the next call: from "a\nb" this returns "a" and keeps "b".
std::optional<std::string> DrivenGame::ReadLine() {
    const auto deadline = Clock::now() + kTimeout;
    while (true) {
        if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;  // the game closed its output
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json DrivenGame::Ask(const nlohmann::json& command) {
    const auto line = Send(command.dump());
    if (!line) {
        ADD_FAILURE() << "no answer to " << command.dump() << "\nstderr:\n" << ErrorOutput();
        return {{"ok", false}, {"error", "no answer"}};
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which becomes a
    // test failure below.
    auto answer = nlohmann::json::parse(*line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        ADD_FAILURE() << "answer is not a JSON object: " << *line;
        return {{"ok", false}, {"error", "bad answer"}};
    }
    return answer;
}

void DrivenGame::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

int DrivenGame::Wait() {
    // A process can be reaped only once, so the first result is kept for later calls, the
    // destructor's included.
    if (exitCode_) return *exitCode_;
    if (pid_ < 0) return -1;
    exitCode_ = WaitForExit(pid_);
    return *exitCode_;
}

std::string DrivenGame::ErrorOutput() const { return ReadWhole(scratch_ / "stderr.txt"); }

// Reads until the game closes its output, so it blocks while the game still runs; end the game's
// input or wait for its exit first.
std::string DrivenGame::RemainingOutput() {
    std::string rest = std::move(buffered_);
    buffered_.clear();
    char chunk[4096];
    ssize_t n;
    while (out_ >= 0 && (n = read(out_, chunk, sizeof chunk)) > 0) rest.append(chunk, static_cast<std::size_t>(n));
    return rest;
}

// Input and output go through files, so the game cannot stall on a full pipe however much it
// writes. If the spawn fails, the exit code stays -1.
GameRun RunGame(const std::vector<std::string>& args, std::string_view input) {
    const std::filesystem::path scratch = MakeScratch();
    const std::string inFile = (scratch / "in.txt").string(), outFile = (scratch / "out.txt").string(),
                      errFile = (scratch / "err.txt").string();
    // The temporary stream is destroyed at the end of this statement, which flushes the input
    // before the game opens the file.
    std::ofstream(inFile, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> full{STYLEDUEL_BINARY};
    full.insert(full.end(), args.begin(), args.end());
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
        full.insert(full.end(), {"--data-dir", (scratch / "data").string()});
    std::vector<char*> argv;
    for (auto& a : full) argv.push_back(a.data());
    argv.push_back(nullptr);
    GameRun run;
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) run.exitCode = WaitForExit(pid);
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return run;
}

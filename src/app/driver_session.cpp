// The driver's read-answer loop and the parsing and dispatch of one command line.
#include "app/driver_session.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "app/answer_channel.h"
#include "app/driver_clock.h"
#include "app/game_startup.h"
#include "app/stop_signals.h"
#include "engine/app.h"
#include "engine/automation/driver_commands.h"
#include "engine/engine.h"
#include "engine/services.h"

namespace app {

namespace {
using json = nlohmann::json;

// An error quotes at most this much of what it is about: a 50 MB line gives a short answer, not 50 MB back.
constexpr std::size_t kMaxErrorBytes = 240;

json Failure(std::string reason) {
    if (reason.size() > kMaxErrorBytes) {
        std::size_t cut = kMaxErrorBytes;
        while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
        reason = reason.substr(0, cut) + "...";
    }
    return json{{"ok", false}, {"error", std::move(reason)}};
}

// No command needs more; a deeper value would be copied and written out by recursion that can run out
// of stack, so it is dropped while parsing and the command refused.
constexpr int kMaxDepth = 64;

// The command lines on standard input, read with plain reads so a stop signal ends the wait for the next
// one (the stream library retries an interrupted read and would wait on).
class CommandLines {
public:
    // The next line without its newline; false at the end of input, on a read error or when a stop was asked.
    bool Next(std::string& line) {
        for (;;) {
            if (const auto end = pending_.find('\n', scanned_); end != std::string::npos) {
                line.assign(pending_, 0, end);
                pending_.erase(0, end + 1);
                scanned_ = 0;
                return true;
            }
            scanned_ = pending_.size();
            if (StopAsked()) return false;
            // A stop that lands between the check above and the wait is seen when the wait times out.
            pollfd wait{STDIN_FILENO, POLLIN, 0};
            const int ready = ::poll(&wait, 1, 200);
            if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
            char buffer[65536];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            pending_.append(buffer, static_cast<std::size_t>(got));
        }
        if (pending_.empty() || StopAsked()) return false;
        line = std::move(pending_);  // a last line without a newline
        pending_.clear();
        scanned_ = 0;
        return true;
    }

private:
    std::string pending_;
    std::size_t scanned_ = 0;
};
}  // namespace

json AnswerCommand(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The parser would stop at a NUL and take what came before it for the whole line.
    if (line.find('\0') != std::string_view::npos) return Failure("malformed JSON: a NUL character in the line");
    bool tooDeep = false;
    const json command = json::parse(
        line,
        [&tooDeep](int enclosing, json::parse_event_t event, const json&) {
            const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            if (opens && enclosing >= kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) return Failure("a command may nest at most " + std::to_string(kMaxDepth) + " levels");
    if (command.is_discarded()) return Failure("malformed JSON: " + std::string(line.substr(0, kMaxErrorBytes)));
    if (!command.is_object()) return Failure("a command must be a JSON object");
    const auto name = command.find("cmd");
    if (name == command.end() || !name->is_string()) return Failure("a command needs \"cmd\" with a text");
    const automation::CommandHandler* handler = automation::DriverCommands::Find(name->get<std::string>());
    if (!handler) return Failure("unknown command " + name->get<std::string>());
    try {
        json answer = (*handler)(command);
        if (!answer.is_object()) answer = json::object();
        answer["ok"] = true;
        return answer;
    } catch (const automation::CommandError& e) {
        return Failure(e.what());
    } catch (const json::exception& e) {
        return Failure(name->get<std::string>() + ": bad command: " + e.what());
    } catch (const std::exception& e) {
        return Failure(name->get<std::string>() + " failed: " + e.what());
    } catch (...) {
        return Failure(name->get<std::string>() + " failed");
    }
}

int RunDriver(const Options& options) {
    AnswerChannel answers;  // from here on, nothing but answers reaches standard output
    auto media = engine::MediaStack::Offscreen(FrameSize(options));
    if (!media) {
        std::fprintf(stderr, "styleduel: cannot create the offscreen frame\n");
        return 1;
    }
    driver_clock::SetStep(options.dt);
    if (std::string error = LoadStartScene(options); !error.empty()) {
        std::fprintf(stderr, "styleduel: %s\n", error.c_str());
        return 1;
    }
    InstallStopHandlers();
    CommandLines input;
    std::string line;
    while (input.Next(line)) {
        if (!answers.Write(AnswerCommand(line))) break;
        if (engine::App::QuitRequested() || StopAsked()) break;
    }
    engine::Engine::Reset();
    return 0;
}

}  // namespace app

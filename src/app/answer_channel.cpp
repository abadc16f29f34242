// The driver's answer stream on a private copy of standard output.
#include "app/answer_channel.h"

#include <unistd.h>

#include <csignal>
#include <string>

namespace app {

AnswerChannel::AnswerChannel() {
    std::fflush(stdout);
    const int answers = dup(STDOUT_FILENO);
    if (answers >= 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        out_ = fdopen(answers, "w");
    }
    if (!out_) out_ = stdout;  // no spare descriptor: answer on stdout as it is
    // A reader that goes away ends the session through a failed write, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
}

AnswerChannel::~AnswerChannel() {
    if (out_ && out_ != stdout) std::fclose(out_);
}

bool AnswerChannel::Write(const nlohmann::json& answer) {
    // Text that is not valid UTF-8 (an object name, a log line) is replaced, never thrown over.
    const std::string line = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return std::fwrite(line.data(), 1, line.size(), out_) == line.size() && std::fflush(out_) == 0;
}

}  // namespace app

// Standard output belongs to the driver's answers alone. The channel keeps a private copy of the
// original standard output for the answers and points file descriptor 1 at standard error, so a stray
// print from the game or a library lands in the log instead of breaking the answer stream.
#pragma once

#include <cstdio>

#include <nlohmann/json.hpp>

namespace app {

class AnswerChannel {
public:
    AnswerChannel();
    ~AnswerChannel();
    AnswerChannel(const AnswerChannel&) = delete;
    AnswerChannel& operator=(const AnswerChannel&) = delete;

    // One answer on one line, flushed at once. False when the reader has gone.
    bool Write(const nlohmann::json& answer);

private:
    std::FILE* out_ = nullptr;
};

}  // namespace app

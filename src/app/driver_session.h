// The automation driver: one JSON command per line in, exactly one JSON answer per line out. Commands
// come from the table in engine/automation/driver_commands.h; every answer has "ok", and a command
// that fails, does not parse or is unknown answers {"ok": false, "error": reason} and the session goes on.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/command_line.h"

namespace app {

// The answer to one command line. Never throws.
nlohmann::json AnswerCommand(std::string_view line);

// The whole session on standard input and output; returns the exit code.
int RunDriver(const Options& options);

}  // namespace app

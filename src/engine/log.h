// The debug log: every line goes to standard error and to an in-memory list that tests and the driver read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Log(std::string_view line);
const std::vector<std::string>& LogLines();
void ClearLog();
// Silences standard error (the in-memory list still fills), for tests and benchmarks that log a lot.
void SetLogEcho(bool echo);

}  // namespace engine

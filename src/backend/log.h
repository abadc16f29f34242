// The debug log: every line goes to standard error (the browser's console) and to an in-memory list that
// tests and the driver read. It sits below the engine so that the backends can report what failed too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backend {

void Log(std::string_view line);
const std::vector<std::string>& LogLines();
void ClearLog();
// Silences standard error (the in-memory list still fills), for tests and benchmarks that log a lot.
void SetLogEcho(bool echo);

}  // namespace backend

/*
 * Keeps the lines and the echo flag in function-local statics, built on first use, so a line
 * logged from another file's static initialiser still finds its list.
 */
#include "backend/log.h"

#include <cstdio>

namespace backend {
namespace {
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Log(std::string_view line) {
    Lines().emplace_back(line);
    if (Echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
const std::vector<std::string>& LogLines() { return Lines(); }
void ClearLog() { Lines().clear(); }
void SetLogEcho(bool echo) { Echo() = echo; }

}  // namespace backend

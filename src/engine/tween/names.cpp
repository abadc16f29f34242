/*
 * Logs an unrecognised tween setting the first time it appears, remembering reported ones for the
 * whole run.
 */
#include "engine/tween/names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

void LogUnknownNameOnce(std::string_view what, std::string_view name, std::string_view fallback) {
    static std::vector<std::string> logged;
    // Joining both parts means the same misspelling used as an ease and as a loop mode is logged
    // separately.
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(logged.begin(), logged.end(), key) != logged.end()) return;
    logged.push_back(std::move(key));
    Log("Unknown tween " + std::string(what) + " \"" + std::string(name) + "\", using " + std::string(fallback));
}

}  // namespace engine

// Reading assets/build.json, the ordered list of the build's scenes.
#include "app/build_settings.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace app {

// On false, `out` may be untouched or hold only the names read before a bad entry, so use it only
// after true.
bool ReadBuildSettings(BuildSettings& out, std::string& error) {
    constexpr const char* kFile = "build.json";
    constexpr std::size_t kMaxBytes = 64 * 1024;  // a list of scene names
    std::string problem;
    const auto text = engine::Resources::ReadText(kFile, kMaxBytes, &problem);
    if (!text) {
        error = std::string(kFile) + (problem == "missing" ? " not found under the asset folders" : " is " + problem);
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // turns into an error message.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    // Looks the key up only in an object; any other document gets the end iterator and fails the
    // same check.
    const auto scenes = doc.is_object() ? doc.find("scenes") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || scenes == doc.end() || !scenes->is_array() || scenes->empty()) {
        error = std::string(kFile) + " must be an object with a non-empty \"scenes\" list";
        return false;
    }
    // Names from an earlier read must not stay in front of the new ones.
    out.scenes.clear();
    for (const auto& s : *scenes) {
        if (!s.is_string() || s.get<std::string>().empty()) {
            error = std::string(kFile) + ": every scene must be a non-empty name";
            return false;
        }
        out.scenes.push_back(s.get<std::string>());
    }
    return true;
}

}  // namespace app

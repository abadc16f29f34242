// Pictures decoded ahead while start-up goes on (the window and renderer being made, the start scene being
// read and built), so the first frame finds them ready instead of decoding one after another. The backend
// decodes them (on worker threads on the desktop) and its LoadTexture takes a prefetched picture rather
// than decoding it again; what nobody took is freed by Drop (the game calls it after its first frame).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every text of a scene document that names a picture (a ".png" path), once each, in document order.
std::vector<std::string> NamedPictures(const nlohmann::json& scene);

class PicturePrefetch {
public:
    // Starts decoding these resource paths (at most a few at a time are worth it; the rest are skipped).
    static void Start(const std::vector<std::string>& paths);
    // Waits for the decodings still running and frees what nobody took.
    static void Drop();
};

}  // namespace engine

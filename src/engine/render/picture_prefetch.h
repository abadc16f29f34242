// Pictures decoded ahead on worker threads while start-up goes on (the window and renderer being made,
// the start scene being read and built), so the first frame finds them ready instead of decoding one
// after another. TextureCache::Get takes a prefetched picture rather than decoding it again; what nobody
// took is freed by Drop (the game calls it after its first frame).
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every text of a scene document that names a picture (a ".png" path), once each, in document order.
std::vector<std::string> NamedPictures(const nlohmann::json& scene);

class PicturePrefetch {
public:
    // Starts decoding these resource paths (at most a few at a time are worth it; the rest are skipped).
    static void Start(const std::vector<std::string>& paths);
    // The decoded picture for the path, waiting for it if need be; null when it was not prefetched or did
    // not decode. The caller frees it.
    static SDL_Surface* Take(std::string_view path);
    // Waits for the decodings still running and frees what nobody took.
    static void Drop();
};

}  // namespace engine

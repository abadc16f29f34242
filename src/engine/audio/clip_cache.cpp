// Loading and sharing sound clips by path.
#include "engine/audio/clip_cache.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

AudioClipPtr ClipCache::Get(std::string_view path) {
    if (auto found = clips_.find(path); found != clips_.end()) return found->second;
    const std::string name(path);
    AudioClipPtr clip;
    if (auto file = Resources::Resolve(path)) {
        std::ifstream in(*file, std::ios::binary);
        // A file that cannot be opened yields no bytes, which Load rejects as not a sound.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        clip = AudioClip::Load(name, bytes, mixer_.Device());
    } else {
        Log("Sound not found: " + name);
    }
    // Null results are stored too, so a missing or unreadable path is not looked up or logged
    // again until Clear.
    clips_.emplace(name, clip);
    return clip;
}

}  // namespace engine

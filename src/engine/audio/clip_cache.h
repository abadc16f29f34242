// Sound clips by resource path, each read and decoded once and shared by every source that plays it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/string_hash.h"

namespace engine {

class AudioMixer;

class ClipCache {
public:
    // Clips carry samples only when the mixer has a device to play them on.
    explicit ClipCache(const AudioMixer& mixer) : mixer_(mixer) {}

    // The clip at a path under the asset roots; null, logged once, when it is missing or not a sound.
    AudioClipPtr Get(std::string_view path);
    void Clear() { clips_.clear(); }

private:
    const AudioMixer& mixer_;
    std::unordered_map<std::string, AudioClipPtr, StringHash, std::equal_to<>> clips_;
};

}  // namespace engine

// A sound or music file loaded once: its length, and its decoded samples when a device is open to play them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Null (with a log line) when the bytes are not a sound. Samples are decoded only when withSamples is
    // set, which needs an open audio device; without them the clip can still be played in simulation.
    static std::shared_ptr<const AudioClip> Load(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 bool withSamples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    double Duration() const { return duration_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, double duration, Mix_Chunk* chunk)
        : name_(std::move(name)), duration_(duration), chunk_(chunk) {}
    std::string name_;
    double duration_;
    Mix_Chunk* chunk_;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

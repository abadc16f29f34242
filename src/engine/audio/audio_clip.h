// A sound or music file loaded once: its length, and its decoded samples when a device is open to play them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace backend {
class SoundDevice;
class SoundSamples;
}  // namespace backend

namespace engine {

class AudioClip {
public:
    // Null (with a log line) when the bytes are not a sound. Samples are decoded only for a device (an
    // open audio device); without one the clip can still be played in simulation.
    static std::shared_ptr<const AudioClip> Load(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 backend::SoundDevice* device);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    double Duration() const { return duration_; }
    // The samples decoded for the device; null when there was none.
    const std::shared_ptr<const backend::SoundSamples>& Samples() const { return samples_; }

private:
    AudioClip(std::string name, double duration, std::shared_ptr<const backend::SoundSamples> samples)
        : name_(std::move(name)), duration_(duration), samples_(std::move(samples)) {}
    std::string name_;
    double duration_;
    std::shared_ptr<const backend::SoundSamples> samples_;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

// The audio device: decoded clips played on numbered channels, one clip per channel, looping in place for
// music. The engine's mixer keeps which voice is on which channel, the sound groups and the simulated
// playback of runs with no device; a backend only makes the sound (SDL2_mixer, Web Audio).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace backend {

// A clip decoded for the device. Backends derive their own kind.
class SoundSamples {
public:
    virtual ~SoundSamples() = default;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Null, with the reason in `error`, when the bytes are not a sound the device can decode.
    virtual std::shared_ptr<const SoundSamples> Decode(std::span<const std::uint8_t> bytes, std::string& error) = 0;
    // Starts the samples on the channel from their beginning; false with the reason when it cannot.
    virtual bool Play(int channel, const std::shared_ptr<const SoundSamples>& samples, bool loop,
                      std::string& error) = 0;
    virtual void Halt(int channel) = 0;
    // Volumes in [0, 1].
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void Pause(int channel) = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    // Whether the channel still sounds (or is paused); the device decides when a clip has ended.
    virtual bool IsPlaying(int channel) const = 0;
};

// The default device with `channels` channels; null, with the reason in `error`, when none can be opened.
std::unique_ptr<SoundDevice> OpenSoundDevice(int channels, std::string& error);

}  // namespace backend

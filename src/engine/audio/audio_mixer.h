// The audio device (the backend's) and the voices playing on it, plus the global listener (pause all, master volume).
// With no device (headless runs, or when none can be opened) playback is simulated: each voice keeps a
// play position that advances with Update, so whether a sound plays, loops or restarted stays visible.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "backend/sound.h"
#include "engine/audio/audio_clip.h"

namespace engine {

// A playing sound. Reads as stopped once it ends, is stopped, or its channel is reused.
struct Voice {
    int channel = -1;
    std::uint32_t generation = 0;
    explicit operator bool() const { return channel >= 0; }
};

class AudioMixer {
public:
    static constexpr int kChannels = 32;
    enum class Mode { Device, Simulated };

    // Device mode opens the default audio device; when that fails it logs and simulates instead.
    explicit AudioMixer(Mode mode);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool HasDevice() const { return device_ != nullptr; }
    // The device clips are decoded for; null when playback is simulated.
    backend::SoundDevice* Device() const { return device_.get(); }

    // Starts the clip from its beginning; an empty voice (logged) when the clip is missing or every channel
    // is busy. Volume in [0, 1]. A sound started while the listener is paused waits for the resume.
    Voice Play(const AudioClipPtr& clip, bool loop, float volume);
    void Stop(Voice voice);
    void StopAll();
    void SetVolume(Voice voice, float volume);

    // True from Play until the sound ends or is stopped; a pause of the listener does not end it.
    bool IsPlaying(Voice voice) const;
    // Seconds into the clip (wrapping on each loop) and the number of full loops played.
    double Position(Voice voice) const;
    int LoopsCompleted(Voice voice) const;

    // The listener: pausing holds every voice where it is; the master volume scales them all.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Once per frame with the unscaled frame time: advances play positions and retires finished voices.
    void Update(double unscaledSeconds);

private:
    struct Slot {
        AudioClipPtr clip;  // held while playing, so its samples outlive the channel using them
        bool loop = false;
        double elapsed = 0;
        std::uint32_t generation = 0;
    };
    const Slot* Find(Voice voice) const;
    void Retire(Slot& slot);

    std::unique_ptr<backend::SoundDevice> device_;
    bool paused_ = false;
    float masterVolume_ = 1;
    std::array<Slot, kChannels> slots_{};
};

}  // namespace engine

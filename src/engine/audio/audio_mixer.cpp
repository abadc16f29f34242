// Voices on the device's channels (one clip per channel, looping in place for music), or simulated.
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {

AudioMixer::AudioMixer(Mode mode) {
    if (mode != Mode::Device) return;
    std::string error;
    device_ = backend::OpenSoundDevice(kChannels, error);
    if (!device_) Log("Audio device unavailable, sounds are simulated: " + error);
}

AudioMixer::~AudioMixer() = default;

Voice AudioMixer::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return {};
    // A null clip marks a slot as free, and the slot's index doubles as the device channel number.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.clip; });
    if (free == slots_.end()) {
        Log("No free sound channel for " + clip->Name());
        return {};
    }
    const int channel = static_cast<int>(free - slots_.begin());
    if (device_) {
        std::string error;
        if (!clip->Samples()) error = "no samples decoded";
        if (!error.empty() || !device_->Play(channel, clip->Samples(), loop, error)) {
            Log("Cannot play " + clip->Name() + ": " + error);
            return {};
        }
        device_->SetVolume(channel, volume);
        if (paused_) device_->Pause(channel);
    }
    // The slot is filled only after the device has accepted the sound, so a failed start leaves it
    // free.
    free->clip = clip;
    free->loop = loop;
    free->elapsed = 0;
    // Invalidates voices from the slot's earlier use: once generation 7 on channel 3 is reused as
    // 8, Find no longer accepts {3, 7}.
    ++free->generation;
    return {channel, free->generation};
}

// Null for an empty voice (channel -1), a finished sound or a reused channel, which lets the
// public calls take stale voices harmlessly.
const AudioMixer::Slot* AudioMixer::Find(Voice voice) const {
    if (voice.channel < 0 || voice.channel >= kChannels) return nullptr;
    const Slot& slot = slots_[voice.channel];
    return slot.clip && slot.generation == voice.generation ? &slot : nullptr;
}

// Halts the channel before dropping the clip, because the device may be using its samples until
// then.
void AudioMixer::Retire(Slot& slot) {
    if (device_) device_->Halt(static_cast<int>(&slot - slots_.data()));
    slot.clip.reset();
}

void AudioMixer::Stop(Voice voice) {
    if (Find(voice)) Retire(slots_[voice.channel]);
}

void AudioMixer::StopAll() {
    for (Slot& slot : slots_)
        if (slot.clip) Retire(slot);
}

// The volume goes straight to the device and is not stored, so in simulation this has no effect.
void AudioMixer::SetVolume(Voice voice, float volume) {
    if (Find(voice) && device_) device_->SetVolume(voice.channel, volume);
}

bool AudioMixer::IsPlaying(Voice voice) const { return Find(voice) != nullptr; }

double AudioMixer::Position(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot) return 0;
    const double duration = slot->clip->Duration();
    if (duration <= 0) return 0;
    // With 23 seconds elapsed on a 10 second clip, a loop is at 3 and has completed 2 rounds; a
    // one-shot stays at 10, as elapsed time can run past the length while the device still plays.
    return slot->loop ? std::fmod(slot->elapsed, duration) : std::min(slot->elapsed, duration);
}

int AudioMixer::LoopsCompleted(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot || !slot->loop || slot->clip->Duration() <= 0) return 0;
    return static_cast<int>(slot->elapsed / slot->clip->Duration());
}

// Without a device the flag alone is enough, since Update stops advancing positions while it is
// set.
void AudioMixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!device_) return;
    if (paused)
        device_->PauseAll();
    else
        device_->ResumeAll();
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->SetMasterVolume(masterVolume_);
}

// In simulation a one-shot ends on the frame that would reach its length: at 1.95 of 2 seconds, a
// 0.1 second step retires it. Looping voices run until stopped, and their elapsed time keeps
// growing because the loop count is derived from it.
void AudioMixer::Update(double unscaledSeconds) {
    for (Slot& slot : slots_) {
        if (!slot.clip) continue;
        const int channel = static_cast<int>(&slot - slots_.data());
        if (device_) {
            // The device decides when a sound is over; the position only follows it.
            if (!device_->IsPlaying(channel)) {
                slot.clip.reset();
                continue;
            }
        } else if (!slot.loop && !paused_ && slot.elapsed + unscaledSeconds >= slot.clip->Duration()) {
            slot.clip.reset();
            continue;
        }
        if (!paused_) slot.elapsed += unscaledSeconds;
    }
}

}  // namespace engine

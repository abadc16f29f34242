// Voices on SDL2_mixer channels (one chunk per channel, looping in place for music), or simulated.
#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioMixer::AudioMixer(Mode mode) {
    if (mode != Mode::Device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("Audio device unavailable, sounds are simulated: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("Audio device unavailable, sounds are simulated: ") + Mix_GetError());
        Mix_Quit();
        // SDL's audio subsystem stays up until SDL_Quit at exit: shutting it down now would wait for its
        // device hot-plug thread (about a tenth of a second) before the game's first frame.
        return;
    }
    Mix_AllocateChannels(kChannels);
    device_ = true;
}

AudioMixer::~AudioMixer() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice AudioMixer::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return {};
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.clip; });
    if (free == slots_.end()) {
        Log("No free sound channel for " + clip->Name());
        return {};
    }
    const int channel = static_cast<int>(free - slots_.begin());
    if (device_) {
        if (!clip->Chunk() || Mix_PlayChannel(channel, clip->Chunk(), loop ? -1 : 0) < 0) {
            Log("Cannot play " + clip->Name() + ": " + Mix_GetError());
            return {};
        }
        Mix_Volume(channel, MixVolume(volume));
        if (paused_) Mix_Pause(channel);
    }
    free->clip = clip;
    free->loop = loop;
    free->elapsed = 0;
    ++free->generation;
    return {channel, free->generation};
}

const AudioMixer::Slot* AudioMixer::Find(Voice voice) const {
    if (voice.channel < 0 || voice.channel >= kChannels) return nullptr;
    const Slot& slot = slots_[voice.channel];
    return slot.clip && slot.generation == voice.generation ? &slot : nullptr;
}

void AudioMixer::Retire(Slot& slot) {
    if (device_) Mix_HaltChannel(static_cast<int>(&slot - slots_.data()));
    slot.clip.reset();
}

void AudioMixer::Stop(Voice voice) {
    if (Find(voice)) Retire(slots_[voice.channel]);
}

void AudioMixer::StopAll() {
    for (Slot& slot : slots_)
        if (slot.clip) Retire(slot);
}

void AudioMixer::SetVolume(Voice voice, float volume) {
    if (Find(voice) && device_) Mix_Volume(voice.channel, MixVolume(volume));
}

bool AudioMixer::IsPlaying(Voice voice) const { return Find(voice) != nullptr; }

double AudioMixer::Position(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot) return 0;
    const double duration = slot->clip->Duration();
    if (duration <= 0) return 0;
    return slot->loop ? std::fmod(slot->elapsed, duration) : std::min(slot->elapsed, duration);
}

int AudioMixer::LoopsCompleted(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot || !slot->loop || slot->clip->Duration() <= 0) return 0;
    return static_cast<int>(slot->elapsed / slot->clip->Duration());
}

void AudioMixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!device_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_MasterVolume(MixVolume(masterVolume_));
}

void AudioMixer::Update(double unscaledSeconds) {
    for (Slot& slot : slots_) {
        if (!slot.clip) continue;
        const int channel = static_cast<int>(&slot - slots_.data());
        if (device_) {
            // The device decides when a sound is over; the position only follows it.
            if (!Mix_Playing(channel)) {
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

// SDL2_mixer behind the sound device: the default audio device, Ogg Vorbis and WAV decoding.
#include "backend/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace backend::sdl {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerDevice final : public SoundDevice {
public:
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<const SoundSamples> Decode(std::span<const std::uint8_t> bytes, std::string& error) override {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return std::make_shared<const MixerSamples>(chunk);
    }

    bool Play(int channel, const std::shared_ptr<const SoundSamples>& samples, bool loop, std::string& error) override {
        const auto& mixer = static_cast<const MixerSamples&>(*samples);
        if (Mix_PlayChannel(channel, mixer.Chunk(), loop ? -1 : 0) < 0) {
            error = Mix_GetError();
            return false;
        }
        return true;
    }

    void Halt(int channel) override { Mix_HaltChannel(channel); }
    void SetVolume(int channel, float volume) override { Mix_Volume(channel, MixVolume(volume)); }
    void SetMasterVolume(float volume) override { Mix_MasterVolume(MixVolume(volume)); }
    void Pause(int channel) override { Mix_Pause(channel); }
    void PauseAll() override { Mix_Pause(-1); }
    void ResumeAll() override { Mix_Resume(-1); }
    bool IsPlaying(int channel) const override { return Mix_Playing(channel) != 0; }
};

}  // namespace
}  // namespace backend::sdl

namespace backend {

std::unique_ptr<SoundDevice> OpenSoundDevice(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        // SDL's audio subsystem stays up until SDL_Quit at exit: shutting it down now would wait for its
        // device hot-plug thread (about a tenth of a second) before the game's first frame.
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return std::make_unique<sdl::MixerDevice>();
}

}  // namespace backend

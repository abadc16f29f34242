// SDL2_mixer behind the sound device: the default audio device, Ogg Vorbis and WAV decoding.
#include "backend/sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "backend/sdl/shared_library.h"

namespace backend::sdl {
namespace {

#define STYLEDUEL_MIXER_FUNCTIONS(X)                                                                         \
    X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW)    \
    X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_Volume) X(Mix_MasterVolume) X(Mix_Pause) \
    X(Mix_Resume) X(Mix_Playing)

struct MixerCalls {
    STYLEDUEL_MIXER_FUNCTIONS(STYLEDUEL_LIBRARY_FUNCTION)
};

// The mixer's functions, loaded on the first call; null with the reason when the library cannot be.
const MixerCalls* Mixer(std::string& error) {
    static const LoadedLibrary<MixerCalls> mixer("libSDL2_mixer-2.0.so.0", [](SharedLibrary& library, MixerCalls& calls) {
        return true STYLEDUEL_MIXER_FUNCTIONS(STYLEDUEL_BIND_FUNCTION);
    });
    return mixer.Get(error);
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerDevice final : public SoundDevice {
public:
    explicit MixerDevice(const MixerCalls& mix) : mix_(mix) {}
    ~MixerDevice() override {
        mix_.Mix_HaltChannel(-1);
        mix_.Mix_CloseAudio();
        mix_.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<const SoundSamples> Decode(std::span<const std::uint8_t> bytes, std::string& error) override {
        Mix_Chunk* chunk = mix_.Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return std::make_shared<const MixerSamples>(chunk, mix_.Mix_FreeChunk);
    }

    bool Play(int channel, const std::shared_ptr<const SoundSamples>& samples, bool loop, std::string& error) override {
        const auto& mixer = static_cast<const MixerSamples&>(*samples);
        if (mix_.Mix_PlayChannel(channel, mixer.Chunk(), loop ? -1 : 0) < 0) {
            error = Mix_GetError();
            return false;
        }
        return true;
    }

    void Halt(int channel) override { mix_.Mix_HaltChannel(channel); }
    void SetVolume(int channel, float volume) override { mix_.Mix_Volume(channel, MixVolume(volume)); }
    void SetMasterVolume(float volume) override { mix_.Mix_MasterVolume(MixVolume(volume)); }
    void Pause(int channel) override { mix_.Mix_Pause(channel); }
    void PauseAll() override { mix_.Mix_Pause(-1); }
    void ResumeAll() override { mix_.Mix_Resume(-1); }
    bool IsPlaying(int channel) const override { return mix_.Mix_Playing(channel) != 0; }

private:
    const MixerCalls& mix_;
};

}  // namespace

}  // namespace backend::sdl

namespace backend {

std::unique_ptr<SoundDevice> OpenSoundDevice(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL's audio subsystem stays up until SDL_Quit at exit when the mixer fails: shutting it down now would
    // wait for its device hot-plug thread (about a tenth of a second) before the game's first frame.
    const sdl::MixerCalls* mix = sdl::Mixer(error);
    if (!mix) return nullptr;
    mix->Mix_Init(MIX_INIT_OGG);
    if (mix->Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        mix->Mix_Quit();
        return nullptr;
    }
    mix->Mix_AllocateChannels(channels);
    return std::make_unique<sdl::MixerDevice>(*mix);
}

}  // namespace backend

// Decoding sound files into clips.
#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "platform/audio/sound_duration.h"
#include "platform/engine/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 bool withSamples) {
    // The length is read before any decoding, so bytes in neither supported format end the load
    // here with a null result.
    const std::optional<double> duration = ReadSoundDuration(bytes);
    if (!duration) {
        Log("Sound unreadable: " + name + " (not a WAV or Ogg Vorbis file)");
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    // Without samples the chunk stays null: the clip still has its name and duration, and the
    // destructor has nothing to free.
    if (withSamples) {
        // SDL reads the caller's bytes in place, so they must stay valid until this call returns;
        // the final 1 makes the mixer library close the stream itself, even on failure.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            Log("Sound unreadable: " + name + " (" + Mix_GetError() + ")");
            return nullptr;
        }
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(name, *duration, chunk));
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine

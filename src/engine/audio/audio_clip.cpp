// Decoding sound files into clips.
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/sound_duration.h"
#include "engine/audio/wav_header.h"
#include "engine/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 bool withSamples) {
    const std::optional<double> duration = ReadSoundDuration(bytes);
    if (!duration) {
        Log("Sound unreadable: " + name + " (not a WAV or Ogg Vorbis file)");
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    if (withSamples) {
        // The decoder sizes its buffer by the data chunk's header: one that claims more than the file holds
        // is decoded from a copy that claims what is there.
        std::vector<std::uint8_t> bounded;
        if (const std::optional<WavHeader> wav = ReadWavHeader(bytes); wav && wav->claimsMore) {
            bounded.assign(bytes.begin(), bytes.end());
            auto put32 = [&](std::size_t at, std::size_t value) {
                for (int i = 0; i < 4; ++i) bounded[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            };
            put32(4, bounded.size() - 8);
            put32(wav->dataOffset - 4, wav->dataBytes);
            bytes = bounded;
        }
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

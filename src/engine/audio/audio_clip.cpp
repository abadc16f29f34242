// Decoding sound files into clips.
#include "engine/audio/audio_clip.h"

#include <vector>

#include "backend/sound.h"
#include "engine/audio/sound_duration.h"
#include "engine/audio/wav_header.h"
#include "engine/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name, std::span<const std::uint8_t> bytes,
                                                 backend::SoundDevice* device) {
    const std::optional<double> duration = ReadSoundDuration(bytes);
    if (!duration) {
        Log("Sound unreadable: " + name + " (not a WAV or Ogg Vorbis file)");
        return nullptr;
    }
    std::shared_ptr<const backend::SoundSamples> samples;
    if (device) {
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
        std::string error;
        samples = device->Decode(bytes, error);
        if (!samples) {
            Log("Sound unreadable: " + name + " (" + error + ")");
            return nullptr;
        }
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(name, *duration, std::move(samples)));
}

}  // namespace engine

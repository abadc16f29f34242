// How long a sound file plays, read from its bytes without an audio device or decoding: WAV from its chunk
// headers, Ogg Vorbis from its stream headers (sample rate in the first page, sample count in the last).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Seconds, or nothing when the bytes are neither a readable WAV nor an Ogg Vorbis stream.
std::optional<double> ReadSoundDuration(std::span<const std::uint8_t> bytes);

}  // namespace engine

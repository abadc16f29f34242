// The property the sound-length reader must keep for any bytes: an answer (a finite length of zero or more
// seconds, or none) without reading past the bytes or allocating what a header claims. Shared by the fuzz
// target and the corpus replay test.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/audio/sound_duration.h"

inline void CheckSoundLengthInput(std::string_view bytes) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::optional<double> seconds = engine::ReadSoundDuration(data);
    if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) std::abort();
}

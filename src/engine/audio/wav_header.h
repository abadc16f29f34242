// The format and the sample data of a WAV file, read from its chunk headers alone. Every size a header
// claims is bounded by the bytes really there, so a header that claims 4 GB costs nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct WavHeader {
    std::uint16_t format = 0;  // 1 PCM, 3 float, 0xFFFE extensible, others compressed
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::size_t dataOffset = 0;  // where the samples start
    std::size_t dataBytes = 0;   // how many sample bytes the file really holds
    bool claimsMore = false;     // the data chunk's header claims more bytes than the file holds

    double Seconds() const;
};

// The header, or nothing when the bytes are no RIFF WAVE with a usable format chunk and a data chunk.
std::optional<WavHeader> ReadWavHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine

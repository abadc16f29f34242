// Walking the chunks of a RIFF WAVE file.
#include "engine/audio/wav_header.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Builds the little-endian value byte by byte, so neither the host's byte order nor the pointer's
// alignment matters: 44 AC 00 00 gives 44100.
std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool Uncompressed(std::uint16_t format) { return format == 1 || format == 3 || format == 0xFFFE; }

}  // namespace

// The integer division drops an incomplete last frame: 176403 bytes with blockAlign 4 make 44100
// frames, one second at 44100 Hz. The divisors are not checked here; ReadWavHeader returns a
// header only when the ones this needs are nonzero.
double WavHeader::Seconds() const {
    // Whole frames of uncompressed samples; compressed formats by their stated byte rate.
    if (Uncompressed(format)) return double(dataBytes / blockAlign) / sampleRate;
    return double(dataBytes) / bytesPerSecond;
}

std::optional<WavHeader> ReadWavHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavHeader header;
    bool haveFormat = false;
    std::size_t at = 12;
    // A further chunk needs its whole 8-byte header present, which also keeps body within the
    // file, so the subtraction below cannot wrap around.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t claimed = Read32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t present = std::min(claimed, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16) return std::nullopt;
            header.format = Read16(chunk + 8);
            header.channels = Read16(chunk + 10);
            header.sampleRate = Read32(chunk + 12);
            header.bytesPerSecond = Read32(chunk + 16);
            header.blockAlign = Read16(chunk + 20);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the samples, because the checks on the data
            // chunk depend on it.
            if (!haveFormat || header.channels == 0 || header.sampleRate == 0) return std::nullopt;
            // Checks just the divisor Seconds will use for this format.
            if (Uncompressed(header.format) ? header.blockAlign == 0 : header.bytesPerSecond == 0) return std::nullopt;
            header.dataOffset = body;
            // A cut-off data chunk is accepted with the bytes that are there, unlike other chunks,
            // and claimsMore records the shortfall.
            header.dataBytes = present;
            header.claimsMore = claimed > present;
            return header;
        }
        if (claimed > present) return std::nullopt;  // a chunk before the samples runs past the end
        // With body at 20 and 5 bytes claimed, the next chunk is at 26. If the last pad byte is
        // absent, this lands one past the end and the loop stops.
        at = body + claimed + (claimed & 1);         // chunks are padded to an even size
    }
    return std::nullopt;
}

}  // namespace engine

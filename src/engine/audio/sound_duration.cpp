// Reading the length of WAV and Ogg Vorbis files.
#include "engine/audio/sound_duration.h"

#include <cstring>

#include "engine/audio/wav_header.h"

namespace engine {
namespace {

std::uint64_t ReadLittleEndian(const std::uint8_t* p, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

constexpr std::size_t kPageHeader = 27;  // fixed part of an Ogg page header, before its segment table
bool IsPageAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0;
}

std::optional<double> OggVorbisDuration(std::span<const std::uint8_t> bytes) {
    if (!IsPageAt(bytes, 0)) return std::nullopt;
    // First packet: the Vorbis identification header ("\x01vorbis", version, channels, sample rate).
    const std::size_t packet = kPageHeader + bytes[26];
    if (packet + 16 > bytes.size() || std::memcmp(bytes.data() + packet, "\x01vorbis", 7) != 0) return std::nullopt;
    const std::uint64_t rate = ReadLittleEndian(bytes.data() + packet + 12, 4);
    const std::uint64_t serial = ReadLittleEndian(bytes.data() + 14, 4);
    if (rate == 0) return std::nullopt;
    // The last page of this stream that ends a packet holds the total sample count.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (!IsPageAt(bytes, at) || ReadLittleEndian(bytes.data() + at + 14, 4) != serial) continue;
        const std::uint64_t granule = ReadLittleEndian(bytes.data() + at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;
        return double(granule) / double(rate);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadSoundDuration(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12) return std::nullopt;
    if (std::memcmp(bytes.data(), "OggS", 4) == 0) return OggVorbisDuration(bytes);
    if (const std::optional<WavHeader> wav = ReadWavHeader(bytes)) return wav->Seconds();
    return std::nullopt;
}

}  // namespace engine

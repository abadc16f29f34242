// Sound files built in memory for audio tests: silent PCM WAVs and the header pages of an Ogg Vorbis stream.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

// `bytes` may be more than the value has (zero bytes follow); a shift by 64 or more would be undefined.
inline void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
}
inline void PutText(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

inline std::vector<std::uint8_t> SilentWav(int rate, int channels, int bitsPerSample, int frames) {
    const int blockAlign = channels * bitsPerSample / 8;
    const int dataSize = frames * blockAlign;
    std::vector<std::uint8_t> out;
    PutText(out, "RIFF");
    PutLittleEndian(out, 36 + dataSize, 4);
    PutText(out, "WAVEfmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, bitsPerSample, 2);
    PutText(out, "data");
    PutLittleEndian(out, dataSize, 4);
    out.resize(out.size() + dataSize, bitsPerSample == 8 ? 0x80 : 0);
    return out;
}

// A WAV whose data chunk header claims `claimed` bytes, whatever follows it.
inline std::vector<std::uint8_t> WavClaiming(std::vector<std::uint8_t> wav, std::uint32_t claimed) {
    for (int i = 0; i < 4; ++i) wav[40 + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
    return wav;
}

// A chunk of `size` bytes (padded to an even size) put between the format chunk and the data chunk.
inline std::vector<std::uint8_t> WavWithChunkBeforeData(std::vector<std::uint8_t> wav, const std::string& id,
                                                        std::uint32_t size, std::uint32_t claimed) {
    std::vector<std::uint8_t> chunk;
    PutText(chunk, id);
    PutLittleEndian(chunk, claimed, 4);
    chunk.resize(chunk.size() + size + (size & 1), 0);
    wav.insert(wav.begin() + 36, chunk.begin(), chunk.end());
    return wav;
}

inline void PutOggPage(std::vector<std::uint8_t>& out, std::uint8_t type, std::uint64_t granule, std::uint32_t serial,
                       std::uint32_t sequence, const std::vector<std::uint8_t>& packet) {
    PutText(out, "OggS");
    out.push_back(0);
    out.push_back(type);
    PutLittleEndian(out, granule, 8);
    PutLittleEndian(out, serial, 4);
    PutLittleEndian(out, sequence, 4);
    PutLittleEndian(out, 0, 4);  // checksum: not read for the length
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// The first and last pages of a Vorbis stream at the given rate ending after the given sample count.
inline std::vector<std::uint8_t> OggVorbisPages(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> id;
    PutText(id, "\x01vorbis");
    PutLittleEndian(id, 0, 4);  // version
    id.push_back(2);            // channels
    PutLittleEndian(id, rate, 4);
    PutLittleEndian(id, 0, 12);  // bitrates
    id.push_back(0xb8);
    id.push_back(1);
    std::vector<std::uint8_t> out;
    PutOggPage(out, 0x02, 0, 77, 0, id);
    PutOggPage(out, 0x00, samples, 77, 1, {1, 2, 3, 4});
    PutOggPage(out, 0x04, ~std::uint64_t{0}, 77, 2, {5, 6});  // a last page that ends no packet
    return out;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine::testing

/*
 * Checks a PNG's fixed opening bytes in order and reads the two sizes only once the signature and
 * the IHDR type have matched. Each refusal returns early with its own reason in `problem`.
 */
#include "backend/png_header.h"

#include <algorithm>
#include <array>

namespace backend {
namespace {
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderEnd = 24;  // signature, IHDR length and type, width, height

// The bytes widen to 32 unsigned bits before shifting, so a top byte of 0x80 or more does not
// reach a sign bit. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}
}  // namespace

bool ReadPngSize(std::span<const std::uint8_t> bytes, PngSize& size, std::string& problem) {
    if (bytes.size() < kHeaderEnd || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        problem = "not a PNG picture";
        return false;
    }
    if (BigEndian(bytes, 8) != 13 || !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) {
        problem = "PNG without its header chunk";
        return false;
    }
    size = {BigEndian(bytes, 16), BigEndian(bytes, 20)};
    if (size.width == 0 || size.height == 0) {
        problem = "PNG with no pixels";
        return false;
    }
    return true;
}

}  // namespace backend

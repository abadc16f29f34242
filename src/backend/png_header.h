// Reads the size of a PNG from its first bytes (signature and IHDR chunk), so an oversized or false
// picture is refused before any pixel is decoded.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace backend {

struct PngSize {
    std::uint32_t width = 0, height = 0;
};

// True with the size when the bytes start like a PNG; otherwise false with the reason.
bool ReadPngSize(std::span<const std::uint8_t> bytes, PngSize& size, std::string& problem);

}  // namespace backend

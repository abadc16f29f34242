// SHA-256 of a byte string. The save file's hash depends on it, so every backend gives the same bytes
// (a save moves between the desktop and the browser).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace backend {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

}  // namespace backend

// A PNG file read into an engine image (RGBA, row by row from the top), for comparing frames the game
// saved; an unreadable file gives an empty image.
#pragma once

#include <filesystem>

#include "engine/render/renderer.h"

namespace testing_support {

engine::Image ReadPngImage(const std::filesystem::path& file);

}  // namespace testing_support

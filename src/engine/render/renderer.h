// The drawing interface every backend implements (backend/renderer.h), under the engine's names, and
// saving the finished frame as a PNG.
#pragma once

#include <filesystem>

#include "backend/renderer.h"
#include "engine/math.h"

namespace engine {

using backend::DrawOptions;
using backend::Image;
using backend::Insets;
using backend::Renderer;
using backend::Size;
using backend::Texture;
using backend::TexturePtr;
using backend::ToByte;

// Writes the renderer's current frame as a PNG; false (with a log line) when it cannot.
bool SaveScreenshot(Renderer& renderer, const std::filesystem::path& file);

}  // namespace engine

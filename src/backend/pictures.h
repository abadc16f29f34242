// Pictures in memory: encoding a frame as PNG bytes (screenshots, photos of a look), and decoding the first
// screen's pictures ahead while start-up goes on (the desktop uses worker threads for it; a backend whose
// platform already decodes in the background does nothing here).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backend/renderer.h"

namespace backend {

// The image as PNG bytes; what went wrong otherwise.
std::optional<std::string> EncodePng(const Image& image, std::vector<std::uint8_t>& png);

// Starts decoding these picture files (a few at most); Renderer::LoadTexture takes them when asked for.
void PrefetchPictures(const std::vector<std::filesystem::path>& files);
// Waits for the decodings still running and frees what nobody took.
void DropPrefetchedPictures();

}  // namespace backend

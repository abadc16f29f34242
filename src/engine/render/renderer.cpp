// Screenshots: the finished frame encoded in memory and written like any data file.
#include "engine/render/renderer.h"

#include <string>
#include <vector>

#include "backend/pictures.h"
#include "engine/log.h"
#include "engine/storage/text_file.h"

namespace engine {

bool SaveScreenshot(Renderer& renderer, const std::filesystem::path& file) {
    Image frame = renderer.ReadPixels();
    if (frame.width <= 0 || frame.height <= 0) {
        Log("Screenshot failed: no frame to save");
        return false;
    }
    // Encoded in memory and written like any data file, so that a write that fails (a full disk) is seen:
    // the PNG encoder's own file writes do not report it.
    std::vector<std::uint8_t> png;
    if (auto failure = backend::EncodePng(frame, png)) {
        Log("Screenshot failed: " + *failure);
        return false;
    }
    if (auto failure = storage::WriteTextFile(file, {reinterpret_cast<const char*>(png.data()), png.size()})) {
        Log("Screenshot failed: " + *failure);
        return false;
    }
    return true;
}

}  // namespace engine

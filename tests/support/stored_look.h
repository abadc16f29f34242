// A frame compared with its stored cells (see frame_cells.h), or the cells rewritten under
// STYLEDUEL_UPDATE_EXPECTED=1 after an intended change. On a difference or a rewrite the frame is saved
// as a picture beside the test output so whoever runs it can look.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/renderer.h"

namespace testing_support {

struct StoredLook {
    std::string name;                        // shown in the failure
    std::filesystem::path expected;          // the stored .cells file
    std::filesystem::path picture;           // where the frame goes for a look
    int cell = 16;
    int tolerance = 16;
};

// Records a test failure when `frame` differs from `look.expected` beyond the tolerance (or when there is
// no readable expectation), and skips the test after rewriting the expectation when asked to. `savePicture`
// writes the frame to the path it is given.
void ExpectLooksAsStored(const engine::Image& frame, const StoredLook& look,
                         const std::function<void(const std::filesystem::path&)>& savePicture);

}  // namespace testing_support

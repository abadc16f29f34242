/*
 * Reduces a frame to cells and either rewrites the stored expectation or compares against it,
 * saving the picture on a rewrite or a difference but not on a match.
 */
#include "support/stored_look.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/frame_cells.h"
#include "support/temp_data_folder.h"

namespace testing_support {

void ExpectLooksAsStored(const engine::Image& frame, const StoredLook& look,
                         const std::function<void(const std::filesystem::path&)>& savePicture) {
    const CellGrid actual = CellGrid::Of(frame, look.cell);
    std::filesystem::create_directories(look.picture.parent_path());
    if (std::getenv("STYLEDUEL_UPDATE_EXPECTED")) {
        std::filesystem::create_directories(look.expected.parent_path());
        WriteFile(look.expected, actual.ToText());
        savePicture(look.picture);
        // GTEST_SKIP returns from this function, so a rewrite never reaches the comparison below.
        GTEST_SKIP() << "expectation rewritten: " << look.expected << "; look at " << look.picture;
    }
    const auto stored = CellGrid::FromText(ReadFile(look.expected));
    // Also returns at once, which keeps the dereference of stored below valid.
    ASSERT_TRUE(stored) << "no readable expectation at " << look.expected << " (see the top of the test file)";
    const CellComparison cmp = Compare(actual, *stored, look.tolerance);
    if (cmp.sameShape && cmp.cellsOver == 0) return;
    savePicture(look.picture);
    // Cell positions are scaled back to pixels: column 5 with cells of 16 is reported as x 80.
    ADD_FAILURE() << look.name << " differs from " << look.expected << ": " << cmp.cellsOver << " cells over "
                  << look.tolerance << ", worst " << cmp.worst << " at pixels (" << cmp.worstColumn * look.cell << ", "
                  << cmp.worstRow * look.cell << "); the frame is in " << look.picture;
}

}  // namespace testing_support

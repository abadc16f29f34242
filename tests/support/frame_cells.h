// Screenshot expectations as text: a frame reduced to the mean colour of square cells, stored one row of
// cells per line ("rrggbb" per cell). Small enough to review in a diff, coarse enough that anti-aliasing and
// scaling filters of another library version stay within a tolerance, while a layer out of place or a
// wrong sprite changes whole cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace testing_support {

struct CellGrid {
    int frameWidth = 0, frameHeight = 0, cell = 0;
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes per cell, row by row from the top

    // A frame's cells; a partial cell at the right or bottom edge averages what it holds.
    static CellGrid Of(const engine::Image& frame, int cell);
    // "frame <w>x<h> cell <n>" on the first line, then the rows.
    std::string ToText() const;
    static std::optional<CellGrid> FromText(std::string_view text);
};

struct CellComparison {
    bool sameShape = false;  // frame size and cell size agree
    int worst = 0;           // largest channel difference of any cell, 0..255
    int worstColumn = 0, worstRow = 0;
    int cellsOver = 0;       // cells whose largest channel difference exceeds the tolerance
};

CellComparison Compare(const CellGrid& actual, const CellGrid& expected, int tolerance);

}  // namespace testing_support

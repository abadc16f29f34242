/*
 * Reduces a frame to the mean colour of square cells, writes and reads that grid as text, and
 * compares two grids. Of builds a grid from pixels and FromText rebuilds one from what ToText
 * wrote. Both derive columns and rows from the frame and cell size in the same way, and Compare
 * relies on that when it indexes two grids of one shape alike.
 */
#include "support/frame_cells.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testing_support {

CellGrid CellGrid::Of(const engine::Image& frame, int cell) {
    CellGrid g;
    g.frameWidth = frame.width;
    g.frameHeight = frame.height;
    g.cell = cell;
    // Rounds up so that a partial cell at the edge counts; cell must be above 0. A width of 270
    // with cell 16 gives 285 / 16 = 17 columns, the last one 14 pixels wide.
    g.columns = (frame.width + cell - 1) / cell;
    g.rows = (frame.height + cell - 1) / cell;
    g.rgb.resize(static_cast<std::size_t>(g.columns) * g.rows * 3);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            unsigned long sum[3] = {0, 0, 0};
            // Ends above 0, since each cell starts inside the frame; the division below depends on
            // that.
            int count = 0;
            for (int y = r * cell; y < std::min((r + 1) * cell, frame.height); ++y)
                for (int x = c * cell; x < std::min((c + 1) * cell, frame.width); ++x) {
                    const auto p = frame.At(x, y);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                    ++count;
                }
            // Adding half the count rounds to the nearest value: a sum of 5 over 2 pixels gives (5
            // + 1) / 2 = 3.
            for (int k = 0; k < 3; ++k)
                g.rgb[(static_cast<std::size_t>(r) * g.columns + c) * 3 + k] =
                    static_cast<std::uint8_t>((sum[k] + count / 2) / count);
        }
    return g;
}

std::string CellGrid::ToText() const {
    std::string out = "frame " + std::to_string(frameWidth) + "x" + std::to_string(frameHeight) + " cell " +
                      std::to_string(cell) + "\n";
    char hex[8];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint8_t* p = &rgb[(static_cast<std::size_t>(r) * columns + c) * 3];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x", p[0], p[1], p[2]);
            if (c) out += ' ';
            out += hex;
        }
        out += '\n';
    }
    return out;
}

std::optional<CellGrid> CellGrid::FromText(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string word, size;
    CellGrid g;
    if (!(in >> word >> size) || word != "frame" || std::sscanf(size.c_str(), "%dx%d", &g.frameWidth, &g.frameHeight) != 2)
        return std::nullopt;
    if (!(in >> word >> g.cell) || word != "cell" || g.cell <= 0 || g.frameWidth <= 0 || g.frameHeight <= 0)
        return std::nullopt;
    g.columns = (g.frameWidth + g.cell - 1) / g.cell;
    g.rows = (g.frameHeight + g.cell - 1) / g.cell;
    const std::size_t cells = static_cast<std::size_t>(g.columns) * g.rows;
    g.rgb.reserve(cells * 3);
    while (in >> word) {
        // Only the lowercase form that ToText writes is accepted.
        if (word.size() != 6 || word.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
        const unsigned long v = std::strtoul(word.c_str(), nullptr, 16);
        // The casts keep the low 8 bits: "0a1b2c" gives 0a, then 1b from 0a1b, then 2c.
        g.rgb.push_back(static_cast<std::uint8_t>(v >> 16));
        g.rgb.push_back(static_cast<std::uint8_t>(v >> 8));
        g.rgb.push_back(static_cast<std::uint8_t>(v));
    }
    // Line breaks are not checked, as >> skips any white space; only the total number of cells has
    // to match.
    if (g.rgb.size() != cells * 3) return std::nullopt;
    return g;
}

CellComparison Compare(const CellGrid& actual, const CellGrid& expected, int tolerance) {
    CellComparison result;
    result.sameShape = actual.frameWidth == expected.frameWidth && actual.frameHeight == expected.frameHeight &&
                       actual.cell == expected.cell;
    if (!result.sameShape) return result;
    for (int r = 0; r < actual.rows; ++r)
        for (int c = 0; c < actual.columns; ++c) {
            const std::size_t at = (static_cast<std::size_t>(r) * actual.columns + c) * 3;
            int diff = 0;
            // A cell counts by its worst channel: differences of 3, -7 and 2 give 7, which a
            // tolerance of 7 still accepts.
            for (int k = 0; k < 3; ++k) diff = std::max(diff, std::abs(actual.rgb[at + k] - expected.rgb[at + k]));
            if (diff > tolerance) ++result.cellsOver;
            // The strict comparison keeps the first of equally bad cells, in row order.
            if (diff > result.worst) {
                result.worst = diff;
                result.worstColumn = c;
                result.worstRow = r;
            }
        }
    return result;
}

}  // namespace testing_support

// look_compare: two frames (PNG files) reduced to cells and compared as the stored-look tests compare
// (tests/support/frame_cells.h), for the browser tests, which hold one frame from the page and one from the
// desktop game. Prints one JSON line: "sameShape", "cells", "cellsOver", "worst", "worstColumn", "worstRow".
//   look_compare --cell N --tolerance T A.png B.png
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/frame_cells.h"
#include "support/png_image.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: look_compare --cell N --tolerance T A.png B.png\n");
    return 2;
}

bool ReadCount(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int cell = 0, tolerance = -1;
    const char* files[2] = {nullptr, nullptr};
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--cell" && i + 1 < argc) {
            if (!ReadCount(argv[++i], 1, 1024, cell)) return Usage();
        } else if (arg == "--tolerance" && i + 1 < argc) {
            if (!ReadCount(argv[++i], 0, 255, tolerance)) return Usage();
        } else if (given < 2 && !arg.starts_with("--")) {
            files[given++] = argv[i];
        } else {
            return Usage();
        }
    }
    if (cell == 0 || tolerance < 0 || given != 2) return Usage();
    const engine::Image a = testing_support::ReadPngImage(files[0]), b = testing_support::ReadPngImage(files[1]);
    for (int k = 0; k < 2; ++k)
        if ((k == 0 ? a : b).width == 0) {
            std::fprintf(stderr, "look_compare: cannot read %s\n", files[k]);
            return 1;
        }
    const auto grid = testing_support::CellGrid::Of(a, cell);
    const auto cmp = testing_support::Compare(grid, testing_support::CellGrid::Of(b, cell), tolerance);
    const nlohmann::json answer{{"sameShape", cmp.sameShape}, {"cells", grid.columns * grid.rows},
                                {"cellsOver", cmp.cellsOver}, {"worst", cmp.worst},
                                {"worstColumn", cmp.worstColumn}, {"worstRow", cmp.worstRow}};
    std::printf("%s\n", answer.dump().c_str());
    return 0;
}

// GridLayout: places the active children in a grid of equal cells - cell size, spacing, a fixed
// number of columns or rows (or as many columns as fit), the corner the first cell sits in and whether
// cells fill rows or columns first. With fitHeight a scroll view's content grows to hold every row.
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/child_layout.h"

namespace ui {

enum class GridCorner { upperLeft, upperRight, lowerLeft, lowerRight };
constexpr auto EnumNames(GridCorner) {
    return std::array<std::string_view, 4>{"upperLeft", "upperRight", "lowerLeft", "lowerRight"};
}
enum class GridAxis { horizontal, vertical };
constexpr auto EnumNames(GridAxis) { return std::array<std::string_view, 2>{"horizontal", "vertical"}; }
enum class GridConstraint { flexible, fixedColumnCount, fixedRowCount };
constexpr auto EnumNames(GridConstraint) {
    return std::array<std::string_view, 3>{"flexible", "fixedColumnCount", "fixedRowCount"};
}

class GridLayout : public ChildLayout {
public:
    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing{};
    GridCorner startCorner = GridCorner::upperLeft;
    GridAxis startAxis = GridAxis::horizontal;
    GridConstraint constraint = GridConstraint::flexible;
    int constraintCount = 2;

    void ApplyLayout() override;

    // Columns and rows the children occupy.
    struct Shape {
        int columns = 0, rows = 0;
    };
    Shape ComputeShape(int children) const;

private:
};

}  // namespace ui

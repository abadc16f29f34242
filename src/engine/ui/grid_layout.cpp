/*
 * Arranges the children that take part in equal cells. A layout pass counts them, derives the
 * columns and rows, resizes the group's own rect along the fitted axes, then aligns the whole
 * block inside the padding and places each child by its running index.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace ui {

STYLEDUEL_COMPONENT(GridLayout) {
    DescribeChildLayout(t);
    t.Field("cellSize", &GridLayout::cellSize);
    t.Field("spacing", &GridLayout::spacing);
    t.Field("startCorner", &GridLayout::startCorner);
    t.Field("startAxis", &GridLayout::startAxis);
    t.Field("constraint", &GridLayout::constraint);
    t.Field("constraintCount", &GridLayout::constraintCount);
}

GridLayout::Shape GridLayout::ComputeShape(int n) const {
    // Without children the block has zero size, and the placing loop never reaches its divisions
    // by the shape.
    if (n <= 0) return {};
    const int fixed = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    auto fitting = [](float space, float cell, float gap) {
        // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 of space with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra absorbs rounding, and a
        // cell too big for the space still gets a place.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    const engine::Vec2 size = sceneObject().RectSize();
    int columns = 0, rows = 0;
    switch (constraint) {
        case GridConstraint::fixedColumnCount: columns = fixed; break;
        case GridConstraint::fixedRowCount: rows = fixed; break;
        case GridConstraint::flexible:
            // A fitted axis takes its size from the block, so it cannot also decide the count; a
            // near-square grid is used instead, such as 4 columns for 10 children.
            if (startAxis == GridAxis::horizontal)
                columns = fitWidth ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                   : fitting(size.x - padding.Horizontal(), cellSize.x, spacing.x);
            else
                rows = fitHeight ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                 : fitting(size.y - padding.Vertical(), cellSize.y, spacing.y);
            break;
    }
    if (columns > 0) {
        // Unused columns would widen the block and shift its alignment: 3 children with 5 columns
        // allowed make a block of 3.
        columns = std::min(columns, n);
        rows = ceilDiv(n, columns);
    } else {
        rows = std::min(rows, n);
        columns = ceilDiv(n, rows);
    }
    return {columns, rows};
}

void GridLayout::ApplyLayout() {
    const int n = CountChildren();
    const Shape shape = ComputeShape(n);
    const engine::Vec2 block{shape.columns * cellSize.x + std::max(0, shape.columns - 1) * spacing.x,
                             shape.rows * cellSize.y + std::max(0, shape.rows - 1) * spacing.y};
    // Must come before the size is read below, since it may change it.
    FitTo({block.x + padding.Horizontal(), block.y + padding.Vertical()});
    const engine::Vec2 size = sceneObject().RectSize();
    const engine::Rect area{padding.left, padding.top, size.x - padding.Horizontal(), size.y - padding.Vertical()};
    const engine::Rect placed = AlignIn(area, block, childAlignment);
    const bool fromRight = startCorner == GridCorner::upperRight || startCorner == GridCorner::lowerRight;
    const bool fromBottom = startCorner == GridCorner::lowerLeft || startCorner == GridCorner::lowerRight;
    int i = 0;
    for (const auto& child : sceneObject().children()) {
        // A skipped child does not advance the index, so it leaves no hole.
        if (!Takes(*child)) continue;
        int column = startAxis == GridAxis::horizontal ? i % shape.columns : i / shape.rows;
        int row = startAxis == GridAxis::horizontal ? i / shape.columns : i % shape.rows;
        // Mirrors the cell within the block: of 3 columns, column 0 becomes 2.
        if (fromRight) column = shape.columns - 1 - column;
        if (fromBottom) row = shape.rows - 1 - row;
        Place(*child, {placed.x + column * (cellSize.x + spacing.x), placed.y + row * (cellSize.y + spacing.y),
                       cellSize.x, cellSize.y});
        ++i;
    }
}

}  // namespace ui

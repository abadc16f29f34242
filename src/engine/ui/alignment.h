// Where a block sits inside a rect: the nine anchor points used by text and layout groups.
#pragma once

#include <array>
#include <string_view>

#include "engine/math.h"

namespace ui {

enum class Alignment { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft, lowerCenter, lowerRight };
constexpr auto EnumNames(Alignment) {
    return std::array<std::string_view, 9>{"upperLeft",  "upperCenter",  "upperRight",  "middleLeft", "middleCenter",
                                           "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
}

// The alignment as fractions of the free space: (0, 0) top-left, (1, 1) bottom-right.
constexpr engine::Vec2 AlignmentFraction(Alignment a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Places a block of `size` inside `area` at the alignment.
constexpr engine::Rect AlignIn(const engine::Rect& area, engine::Vec2 size, Alignment a) {
    const engine::Vec2 f = AlignmentFraction(a);
    return {area.x + (area.w - size.x) * f.x, area.y + (area.h - size.y) * f.y, size.x, size.y};
}

}  // namespace ui

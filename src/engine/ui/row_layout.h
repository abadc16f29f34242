// RowLayout: the children side by side, left to right (see LineLayout).
#pragma once

#include "engine/ui/line_layout.h"

namespace ui {

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(false) {}
};

}  // namespace ui

// ColumnLayout: the children stacked top to bottom (see LineLayout).
#pragma once

#include "engine/ui/line_layout.h"

namespace ui {

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(true) {}
};

}  // namespace ui

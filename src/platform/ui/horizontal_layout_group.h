// HorizontalLayoutGroup: the children side by side, left to right (see LineLayoutGroup).
#pragma once

#include "platform/ui/line_layout_group.h"

namespace ui {

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(false) {}
};

}  // namespace ui

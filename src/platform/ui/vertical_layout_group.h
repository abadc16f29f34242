// VerticalLayoutGroup: the children stacked top to bottom (see LineLayoutGroup).
#pragma once

#include "platform/ui/line_layout_group.h"

namespace ui {

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(true) {}
};

}  // namespace ui

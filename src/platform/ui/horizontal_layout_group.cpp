/*
 * Registers the horizontal group with the field description from its line layout base.
 */
#include "platform/ui/horizontal_layout_group.h"

namespace ui {

STYLEDUEL_COMPONENT(HorizontalLayoutGroup) { DescribeLineLayoutGroup(t); }

}  // namespace ui

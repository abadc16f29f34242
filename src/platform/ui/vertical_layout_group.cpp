/*
 * Registers the vertical group with just the shared line-layout fields.
 */
#include "platform/ui/vertical_layout_group.h"

namespace ui {

STYLEDUEL_COMPONENT(VerticalLayoutGroup) { DescribeLineLayoutGroup(t); }

}  // namespace ui

/*
 * Describes RowLayout's fields through the shared line layout description, adding none.
 */
#include "engine/ui/row_layout.h"

namespace ui {

STYLEDUEL_COMPONENT(RowLayout) { DescribeLineLayout(t); }

}  // namespace ui

/*
 * Registers the column type with the shared line layout fields.
 */
#include "engine/ui/column_layout.h"

namespace ui {

STYLEDUEL_COMPONENT(ColumnLayout) { DescribeLineLayout(t); }

}  // namespace ui

/*
 * Describes WornMark to the component registry with its two fields.
 */
#include "styles/worn_mark.h"

#include "engine/registry.h"

namespace styles {

STYLEDUEL_COMPONENT(WornMark) {
    t.Field("category", &WornMark::category);
    t.Field("mark", &WornMark::mark);
}

}  // namespace styles

// Every component type of the style modes, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace styles {

void RegisterStylesComponentTypes() {
    STYLEDUEL_REGISTER(CoinsAdder);
    STYLEDUEL_REGISTER(FashionStyle);
    STYLEDUEL_REGISTER(FirstVisitTip);
    STYLEDUEL_REGISTER(IndianStyle);
    STYLEDUEL_REGISTER(ItemColours);
    STYLEDUEL_REGISTER(JudgeBreakdown);
    STYLEDUEL_REGISTER(LookPhoto);
    STYLEDUEL_REGISTER(RedCarpetStyle);
    STYLEDUEL_REGISTER(WornMark);
}

}  // namespace styles

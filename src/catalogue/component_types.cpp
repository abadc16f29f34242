// Every component type of the entry lists, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace styles {

void RegisterCatalogueComponentTypes() {
    STYLEDUEL_REGISTER(CardRank);
    STYLEDUEL_REGISTER(ItemInfo);
    STYLEDUEL_REGISTER(ItemList);
    STYLEDUEL_REGISTER(ItemListPreview);
}

}  // namespace styles

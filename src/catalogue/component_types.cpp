// Every component type of the entry lists, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace catalogue {

void RegisterCatalogueComponentTypes() {
    STYLEDUEL_REGISTER(CardRank);
    STYLEDUEL_REGISTER(ItemInfo);
    STYLEDUEL_REGISTER(ItemList);
    STYLEDUEL_REGISTER(ItemListPreview);
}

}  // namespace catalogue

#include "app/component_types.h"

#include "engine/component_types.h"

void RegisterAdsComponentTypes();
void RegisterFlowComponentTypes();
void RegisterLevelsComponentTypes();
void RegisterPromoComponentTypes();
namespace anim {
void RegisterAnimComponentTypes();
}  // namespace anim
namespace styles {
void RegisterCatalogueComponentTypes();
void RegisterStylesComponentTypes();
}  // namespace styles

namespace app {

void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::RegisterEngineComponentTypes();
    ::styles::RegisterCatalogueComponentTypes();
    ::styles::RegisterStylesComponentTypes();
    ::anim::RegisterAnimComponentTypes();
    ::RegisterAdsComponentTypes();
    ::RegisterFlowComponentTypes();
    ::RegisterLevelsComponentTypes();
    ::RegisterPromoComponentTypes();
}

}  // namespace app

/*
 * Registers the engine's component types first and then each game folder's, through functions
 * declared by hand below, so a new folder needs both a declaration and a call here.
 */
#include "app/component_types.h"

#include "engine/component_types.h"

namespace ads { void RegisterAdsComponentTypes(); }
namespace anim { void RegisterAnimComponentTypes(); }
namespace catalogue { void RegisterCatalogueComponentTypes(); }
namespace flow { void RegisterFlowComponentTypes(); }
namespace levels { void RegisterLevelsComponentTypes(); }
namespace promo { void RegisterPromoComponentTypes(); }
namespace styles { void RegisterStylesComponentTypes(); }

namespace app {

void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls, so a second call returns at once and no type is registered twice.
    registered = true;
    engine::RegisterEngineComponentTypes();
    catalogue::RegisterCatalogueComponentTypes();
    styles::RegisterStylesComponentTypes();
    anim::RegisterAnimComponentTypes();
    ads::RegisterAdsComponentTypes();
    flow::RegisterFlowComponentTypes();
    levels::RegisterLevelsComponentTypes();
    promo::RegisterPromoComponentTypes();
}

}  // namespace app

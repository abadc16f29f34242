// Every component type of the ads, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace ads {

void RegisterAdsComponentTypes() {
    STYLEDUEL_REGISTER(AdShowcase);
    STYLEDUEL_REGISTER(LogEvents);
    STYLEDUEL_REGISTER(MyAdsManager);
    STYLEDUEL_REGISTER(NativeAdHandler);
    STYLEDUEL_REGISTER(Tarn_OfferWall);
}

}  // namespace ads

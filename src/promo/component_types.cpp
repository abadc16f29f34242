// Every component type of promotions and the daily reward, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace promo {

void RegisterPromoComponentTypesInRewards() {
    STYLEDUEL_REGISTER(DailyRewards);
}

void RegisterPromoComponentTypes() {
    STYLEDUEL_REGISTER(CrossPromotionManager);
    STYLEDUEL_REGISTER(DailyRewardUI);
    STYLEDUEL_REGISTER(DailyRewardsInterface);
    STYLEDUEL_REGISTER(IconAd);
    STYLEDUEL_REGISTER(GameLinks);
    STYLEDUEL_REGISTER(Tarn_CrossPromotion);
    ::promo::RegisterPromoComponentTypesInRewards();
}

}  // namespace promo

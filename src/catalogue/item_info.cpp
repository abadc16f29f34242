// The entry button view and its rank stars.
#include "catalogue/item_info.h"

#include "catalogue/star_row.h"
#include "engine/registry.h"

namespace catalogue {

// Names the button view's parts for the engine and shows a rank on its stars. The rank is stored
// unclamped: with five stars, 7 shows all five and 0 hides them all.
void Describe(engine::RecordBuilder<Item_UI>& r) {
    r.Field("cardStars", &Item_UI::cardStars).Field("btnBG", &Item_UI::btnBG).Field("itemIcon", &Item_UI::itemIcon);
    r.Field("itemBtn", &Item_UI::itemBtn).Field("videoBtn", &Item_UI::videoBtn).Field("coinSlot", &Item_UI::coinSlot);
    r.Field("unlockCoins", &Item_UI::unlockCoins);
}

void ItemInfo::SetRank(int _Rank) {
    cardRank = _Rank;
    ShowStars(item_UI.cardStars, _Rank);
}

STYLEDUEL_COMPONENT(ItemInfo) {
    t.Field("item_UI", &ItemInfo::item_UI);
    t.Field("cardRank", &ItemInfo::cardRank);
    t.Method("SetRank", &ItemInfo::SetRank);
}

}  // namespace catalogue

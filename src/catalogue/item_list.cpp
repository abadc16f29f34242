// The choice list and the refresh every owner of one runs.
#include "catalogue/item_list.h"

#include "engine/registry.h"

namespace catalogue {

// Carries the list rules over to the entries' views, walking the list by index and skipping views
// that are not bound. The refreshes work from the entries' current values and remember nothing, so
// an owner runs one again after changing a lock, a price or the selection.
void Describe(engine::RecordBuilder<ItemValues>& r) {
    r.Field("itemInfo", &ItemValues::itemInfo).Field("isLocked", &ItemValues::isLocked);
    r.Field("videoUnlock", &ItemValues::videoUnlock).Field("coinsUnlock", &ItemValues::coinsUnlock);
    r.Field("requiredCoins", &ItemValues::requiredCoins);
}

void ApplyBadges(const ItemValues& entry) {
    ItemInfo* info = entry.itemInfo.get();
    if (!info) return;
    const Badges badges = BadgesFor(entry.State());
    const Item_UI& view = info->item_UI;
    // The optional tells whether the rule decides this view at all, and the dereferenced value
    // whether to show it; a held false still gets here and hides the badge.
    if (badges.videoBadge && view.videoBtn) view.videoBtn->SetShown(*badges.videoBadge);
    if (badges.coinBadge && view.coinSlot) view.coinSlot->SetShown(*badges.coinBadge);
    if (badges.priceText && view.unlockCoins) view.unlockCoins->SetText(*badges.priceText);
}

void RefreshBadges(const ItemList& list) {
    for (const ItemValues& entry : list.itemValues) ApplyBadges(entry);
}

void RefreshBadgesAndTint(const ItemList& list, int selectedIndex, engine::Color selectedColor) {
    // A selectedIndex outside the list, such as -1, matches no entry and turns every bound
    // background white.
    for (int i = 0; i < static_cast<int>(list.itemValues.size()); ++i) {
        const ItemValues& entry = list.itemValues[i];
        ApplyBadges(entry);
        if (ItemInfo* info = entry.itemInfo.get(); info && info->item_UI.btnBG)
            info->item_UI.btnBG->color = SelectionTint(i, selectedIndex, selectedColor);
    }
}

void ShowRanks(const ItemList& list) {
    const int count = static_cast<int>(list.itemValues.size());
    for (int i = 0; i < count; ++i)
        if (ItemInfo* info = list.itemValues[i].itemInfo.get()) info->SetRank(ItemRank(i, count));
}

void AddTapHandlers(const ItemList& list, const std::string& calls, const std::function<void(int)>& onTap) {
    // Each listener holds its own copy of onTap and the index, but anything onTap refers to must
    // still exist when the click comes.
    for (int i = 0; i < static_cast<int>(list.itemValues.size()); ++i)
        if (ItemInfo* info = list.itemValues[i].itemInfo.get(); info && info->item_UI.itemBtn)
            info->item_UI.itemBtn->onClick.AddListener([onTap, i] { onTap(i); },
                                                       calls + "(" + std::to_string(i) + ")");
}

STYLEDUEL_COMPONENT(ItemList) { t.Field("itemValues", &ItemList::itemValues); }

}  // namespace catalogue

// The stand-alone list owner of the widget showcase.
#include "catalogue/item_list_preview.h"

#include <string>

#include "core/coins.h"
#include "engine/log.h"
#include "engine/registry.h"

namespace catalogue {

// Runs one choice list against a balance held in the component. Start sets ranks and tap handlers
// before the first refresh; from then on a tap is turned into an action, changes the selection, a
// lock or the balance, and ends by redrawing from those fields. The handlers capture this
// component by pointer, so it must live as long as they can fire.
void ItemListPreview::Start() {
    if (!list) return;
    ShowRanks(*list);
    AddTapHandlers(*list, "ItemListPreview.OnEntryTap", [this](int index) { OnEntryTap(index); });
    Refresh();
}

void ItemListPreview::Refresh() {
    if (list) RefreshBadgesAndTint(*list, selectedIndex, selectedColor);
    if (balanceText) balanceText->SetText(std::to_string(balance));
}

void ItemListPreview::OnEntryTap(int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->itemValues.size())) return;
    ItemValues& entry = list->itemValues[index];
    // Unlocking does not select: with a balance of 1000 and a price of 300, the first tap leaves
    // 700 and unlocks, and a second one chooses the entry.
    switch (TapActionFor(entry.State(), balance)) {
        case TapAction::Choose: selectedIndex = index; break;
        case TapAction::WatchVideo: entry.isLocked = false; break;
        case TapAction::PayCoins:
            if (core::coins::Pay(balance, entry.requiredCoins)) entry.isLocked = false;
            break;
        case TapAction::NotEnoughCoins:
            engine::Log("Not enough coins: entry " + std::to_string(index) + " costs " + std::to_string(entry.requiredCoins));
            break;
        case TapAction::Nothing: break;
    }
    Refresh();
}

STYLEDUEL_COMPONENT(ItemListPreview) {
    t.Field("list", &ItemListPreview::list);
    t.Field("selectedIndex", &ItemListPreview::selectedIndex);
    t.Field("selectedColor", &ItemListPreview::selectedColor);
    t.Field("balance", &ItemListPreview::balance);
    t.Field("balanceText", &ItemListPreview::balanceText);
    t.Method("OnEntryTap", &ItemListPreview::OnEntryTap);
    t.Method("Refresh", &ItemListPreview::Refresh);
}

}  // namespace catalogue

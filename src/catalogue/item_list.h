// ItemList: the entries of one scrollable choice list (an item category, the modes, the characters) in
// display order. An entry's position is its index everywhere: in the save list of its category, in the
// owner's sprite arrays, in the rank rule and in the tap callbacks. The owner of a list reads and writes
// the entries and refreshes their views with the functions below, the one home of the list rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/item_info.h"
#include "catalogue/item_rules.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace catalogue {

struct ItemValues {
    engine::Handle<ItemInfo> itemInfo;
    // The scene value is only the default of a new save entry; the owner overwrites it from the save.
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
    std::int32_t requiredCoins = 0;

    EntryState State() const { return {isLocked, videoUnlock, coinsUnlock, requiredCoins}; }
};
void Describe(engine::RecordBuilder<ItemValues>& r);

class ItemList : public engine::Component {
public:
    std::vector<ItemValues> itemValues;
};

// Shows or hides the entry's badges and price as the badge rule says.
void ApplyBadges(const ItemValues& entry);
// The badge rule on every entry (mode and character selection refresh this way).
void RefreshBadges(const ItemList& list);
// The badge rule and the selection tint on every entry (the style modes' refresh).
void RefreshBadgesAndTint(const ItemList& list, int selectedIndex, engine::Color selectedColor);
// Every entry's stars show its rank from its place in the list.
void ShowRanks(const ItemList& list);
// Calls `onTap(index)` when the button of entry `index` is clicked; entries without a button are skipped.
// `calls` names the operation for the driver's button list: "FashionStyle.SelectItem" labels entry 3
// "FashionStyle.SelectItem(3)".
void AddTapHandlers(const ItemList& list, const std::string& calls, const std::function<void(int)>& onTap);

}  // namespace catalogue

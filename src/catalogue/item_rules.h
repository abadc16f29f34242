// The rules every owner of a choice list applies to its entries: the rank of an entry from its place in
// the list, which badges a button shows for its lock state, the tint that marks the selected entry, and
// what a tap on an entry does. Pure decisions; item_list.h applies them to the views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math.h"

namespace catalogue {

// Rank 1 to 5 of the entry at `index` in a list of `count` entries: the list is cut into five buckets
// of count / 5 entries (one entry per bucket below five entries), later buckets rank higher, and every
// entry past the fifth bucket shares rank 5.
int ItemRank(int index, int count);

// The unlock state of one entry, as its owner holds it.
struct EntryState {
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
    std::int32_t requiredCoins = 0;
};

// What the button of an entry shows; an empty value leaves that view as the scene made it.
struct Badges {
    std::optional<bool> videoBadge;
    std::optional<bool> coinBadge;
    std::optional<std::string> priceText;
    bool operator==(const Badges&) const = default;
};

// A locked video entry shows only the video badge (video wins over coins), a locked coin entry only the
// coin badge with its price, an unlocked entry neither; a locked entry with no unlock rule keeps what
// the scene gave it.
Badges BadgesFor(const EntryState& entry);

// The selected entry's background takes the owner's colour, every other one is white.
engine::Color SelectionTint(int index, int selectedIndex, engine::Color selectedColor);

enum class TapAction {
    Choose,         // the entry is unlocked: choose it
    WatchVideo,     // locked, unlocked by a rewarded video
    PayCoins,       // locked, unlocked by coins and the balance covers the price
    NotEnoughCoins, // locked, unlocked by coins but the balance is short
    Nothing,        // locked with no unlock rule
};

TapAction TapActionFor(const EntryState& entry, std::int32_t balance);

}  // namespace catalogue

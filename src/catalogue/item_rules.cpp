// The rank, badge, tint and tap rules of choice lists.
#include "catalogue/item_rules.h"

#include <algorithm>

namespace catalogue {

// Decides ranks, badges, tint and taps from the arguments alone. Badges and taps test lock, video
// and coins in the same order, which keeps the badge shown in step with what a tap does; change
// them together.
int ItemRank(int index, int count) {
    int bucket = count / 5;
    if (bucket == 0) bucket = 1;
    // With 12 entries the bucket is 2, so index 3 gets rank 2, while index 11 would reach 6 and is
    // held at 5.
    return std::min(index / bucket + 1, 5);
}

Badges BadgesFor(const EntryState& entry) {
    if (!entry.isLocked) return {.videoBadge = false, .coinBadge = false};
    if (entry.videoUnlock) return {.videoBadge = true, .coinBadge = false};
    if (entry.coinsUnlock)
        return {.videoBadge = false, .coinBadge = true, .priceText = std::to_string(entry.requiredCoins)};
    return {};
}

engine::Color SelectionTint(int index, int selectedIndex, engine::Color selectedColor) {
    return index == selectedIndex ? selectedColor : engine::Color{1, 1, 1, 1};
}

TapAction TapActionFor(const EntryState& entry, std::int32_t balance) {
    if (!entry.isLocked) return TapAction::Choose;
    if (entry.videoUnlock) return TapAction::WatchVideo;
    if (entry.coinsUnlock) return balance >= entry.requiredCoins ? TapAction::PayCoins : TapAction::NotEnoughCoins;
    return TapAction::Nothing;
}

}  // namespace catalogue

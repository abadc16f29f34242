/*
 * Keeps a choice list and the saved Players in step. Sync copies saved locks to the entries, and
 * Unlock clears both sides, so screens need not touch either directly.
 */
#include "flow/selection_list.h"

#include <string>

#include "ads/my_ads_manager.h"
#include "core/coins.h"
#include "core/save_data.h"
#include "core/save_list_sync.h"
#include "core/save_load.h"

namespace flow {

namespace selection {

// With everything bought, 4 saved players and 6 entries, positions 4 and 5 are added unlocked
// before Sync can give them the scene's flags.
void SyncWithPlayers(catalogue::ItemList& list) {
    core::SaveData& save = core::SaveData::Instance();
    auto& players = *save.Players;
    // Everything bought opens every player, also the positions a screen adds later.
    if (save.purchasedEverything && players.size() < list.itemValues.size())
        players.resize(list.itemValues.size(), core::PlayerProps(false));
    core::save_lists::Sync(players, list.itemValues);
}

bool HasEntry(const catalogue::ItemList* list, int index) {
    // A null list gives false, so callers may use the list after a true result.
    return list && index >= 0 && static_cast<std::size_t>(index) < list->itemValues.size();
}

void Unlock(catalogue::ItemList* list, int index) {
    if (HasEntry(list, index)) list->itemValues[index].isLocked = false;
    auto& players = *core::SaveData::Instance().Players;
    if (index >= 0 && static_cast<std::size_t>(index) < players.size()) players[index].isLocked = false;
}

bool BuyWithCoins(catalogue::ItemList& list, int index) {
    if (!HasEntry(&list, index)) return false;
    // Pay works on the saved balance itself, so the index is checked first and the single save
    // below covers both payment and unlock.
    if (!core::coins::Pay(core::SaveData::Instance().Coins, list.itemValues[index].requiredCoins)) return false;
    Unlock(&list, index);
    core::Tarn_SaveLoad::SaveProgress();
    catalogue::RefreshBadges(list);
    return true;
}

bool ShowRewardedVideo() {
    ads::MyAdsManager* ads = ads::MyAdsManager::Instance();
    if (!ads || !ads->IsKorvoRewardedAvailable()) return false;
    ads->ShowRewardedVideos();
    return true;
}

void ShowCoins(const engine::Handle<ui::Text>& text) {
    if (text) text->SetText(std::to_string(core::SaveData::Instance().Coins));
}

void RefreshBadges(const catalogue::ItemList* list) {
    if (list) catalogue::RefreshBadges(*list);
}

}  // namespace selection

}  // namespace flow

#include "flow/selection_list.h"

#include <string>

#include "ads/my_ads_manager.h"
#include "core/coins.h"
#include "core/save_data.h"
#include "core/save_list_sync.h"
#include "core/save_load.h"

namespace selection {

void SyncWithPlayers(styles::ItemList& list) {
    SaveData& save = SaveData::Instance();
    auto& players = *save.Players;
    // Everything bought opens every player, also the positions a screen adds later.
    if (save.purchasedEverything && players.size() < list.itemValues.size())
        players.resize(list.itemValues.size(), PlayerProps(false));
    save_lists::Sync(players, list.itemValues);
}

bool HasEntry(const styles::ItemList* list, int index) {
    return list && index >= 0 && static_cast<std::size_t>(index) < list->itemValues.size();
}

void Unlock(styles::ItemList* list, int index) {
    if (HasEntry(list, index)) list->itemValues[index].isLocked = false;
    auto& players = *SaveData::Instance().Players;
    if (index >= 0 && static_cast<std::size_t>(index) < players.size()) players[index].isLocked = false;
}

bool BuyWithCoins(styles::ItemList& list, int index) {
    if (!HasEntry(&list, index)) return false;
    if (!coins::Pay(SaveData::Instance().Coins, list.itemValues[index].requiredCoins)) return false;
    Unlock(&list, index);
    Tarn_SaveLoad::SaveProgress();
    styles::RefreshBadges(list);
    return true;
}

bool ShowRewardedVideo() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || !ads->IsKorvoRewardedAvailable()) return false;
    ads->ShowRewardedVideos();
    return true;
}

void ShowCoins(const engine::Handle<ui::Text>& text) {
    if (text) text->SetText(std::to_string(SaveData::Instance().Coins));
}

void RefreshBadges(const styles::ItemList* list) {
    if (list) styles::RefreshBadges(*list);
}

}  // namespace selection

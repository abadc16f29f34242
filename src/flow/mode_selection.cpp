/*
 * Runs a list of modes that are opened, bought with coins or unlocked by a video. Start loads the
 * save before it syncs the list with the record, then routes taps to SelectItem, which acts on the
 * entry's state. Choosing an open mode sets loadNow, and Update then fills the bar and opens the
 * scene. A video is paid out later: rewardType remembers what was asked for until the ads
 * manager's event calls OnRewardedVideoComplete.
 */
#include "flow/mode_selection.h"

#include <iterator>
#include <string>

#include "ads/log_events.h"
#include "ads/my_ads_manager.h"
#include "ads/tarn_ads_manager.h"
#include "core/coins.h"
#include "core/helper.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "flow/selection_list.h"

namespace flow {

void Describe(engine::RecordBuilder<ModeSelection_Sounds>& r) {
    r.Field("selectionBtnSFX", &ModeSelection_Sounds::selectionBtnSFX);
    r.Field("purchaseSFX", &ModeSelection_Sounds::purchaseSFX);
}

void Describe(engine::RecordBuilder<ModeSelectionUI>& r) {
    r.Field("totalCoins", &ModeSelectionUI::totalCoins);
    r.Field("fillBar", &ModeSelectionUI::fillBar);
    r.Field("modePanel", &ModeSelectionUI::modePanel);
    r.Field("noVideoPanel", &ModeSelectionUI::noVideoPanel);
    r.Field("notEnoughPanel", &ModeSelectionUI::notEnoughPanel);
    r.Field("loadingPanel", &ModeSelectionUI::loadingPanel);
}

STYLEDUEL_COMPONENT(ModeSelection) {
    t.Field("soundProps", &ModeSelection::soundProps);
    t.Field("uIElements", &ModeSelection::uIElements);
    t.Field("loadTime", &ModeSelection::loadTime);
    t.Field("loadNow", &ModeSelection::loadNow);
    t.Field("selectedMode", &ModeSelection::selectedMode);
    t.Field("rewardType", &ModeSelection::rewardType);
    t.Field("itemToUnlock", &ModeSelection::itemToUnlock);
    t.Method("SelectItem", &ModeSelection::SelectItem);
    t.Method("GetRewardedCoins", &ModeSelection::GetRewardedCoins);
    t.Method("UnlockMode", &ModeSelection::UnlockMode);
    t.Method("UnlockModeAt", &ModeSelection::UnlockModeAt);
    t.Method("UnlockEverything", &ModeSelection::UnlockEverything);
}

namespace {
// The scene of each mode, in list order, and how it loads.
struct ModeScene {
    Scenes scene;
    SceneLoad load;
};
// Indexed by selectedMode: 0 opens FashionStyle, 2 opens RedCarpetStyle. A list entry without a
// row here fills the bar and then returns the player to the modes, so a new mode needs a row at
// its own position.
constexpr ModeScene kModeScenes[] = {
    {Scenes::FashionStyle, SceneLoad::background},
    {Scenes::IndianStyle, SceneLoad::background},
    {Scenes::RedCarpetStyle, SceneLoad::immediate},
};

void Play(const engine::Handle<engine::SoundPlayer>& sound) {
    if (sound) sound->Play();
}
void Show(const engine::Handle<engine::SceneObject>& view, bool shown) {
    if (view) view->SetShown(shown);
}
}  // namespace

void ModeSelection::OnEnabled() {
    // The subscription is keyed by this component so that OnDisabled can remove it; otherwise the
    // manager would keep a callback holding a bare pointer to it.
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance())
        ads->onRewardedVideoAdCompletedEvent.Subscribe(this, [this] { OnRewardedVideoComplete(); });
}

void ModeSelection::OnDisabled() {
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.Unsubscribe(this);
}

void ModeSelection::Start() {
    GameManager::LoadSaveOnce();
    selection::ShowCoins(uIElements.totalCoins);
    if (uIElements.modePanel) modeList_ = uIElements.modePanel->FindComponent<catalogue::ItemList>();
    if (catalogue::ItemList* list = modeList()) {
        selection::SyncWithPlayers(*list);
        catalogue::AddTapHandlers(*list, "ModeSelection.SelectItem", [this](int i) {
            // Set here because SelectItem does not do it: a direct SelectItem call changes
            // itemToUnlock but leaves the mode to open, or to unlock by video, as it was.
            selectedMode = i;
            SelectItem(i);
        });
    }
    // Saved whether or not there is a list, so positions appended above persist.
    core::Tarn_SaveLoad::SaveProgress();
    // Everything bought shows every mode open, on screen only: Players keeps its flags.
    if (catalogue::ItemList* list = modeList(); list && core::SaveData::Instance().purchasedEverything)
        for (catalogue::ItemValues& entry : list->itemValues) entry.isLocked = false;
    // Drawn after the loop above, so the badges reflect the cleared locks.
    selection::RefreshBadges(modeList());
    ads::LogEvents::Instance().EventStarted("ModeSelection:Started", "ModeSelection:Started", "Started");
}

void ModeSelection::SelectItem(int selectedIndex) {
    itemToUnlock = selectedIndex;
    if (loadNow) return;
    Play(soundProps.selectionBtnSFX);
    // Set before the entry is judged, so a video started below counts for a mode even if the last
    // request was for coins.
    rewardType = catalogue::RewardType::SelectionItem;
    if (catalogue::ItemList* list = modeList(); selection::HasEntry(list, selectedIndex)) {
        const catalogue::ItemValues& entry = list->itemValues[selectedIndex];
        switch (catalogue::TapActionFor(entry.State(), core::SaveData::Instance().Coins)) {
            case catalogue::TapAction::Choose:
                GameManager::Instance().selectedPlayer = selectedIndex;
                if (uIElements.fillBar) uIElements.fillBar->fillLevel = 0;
                Show(uIElements.loadingPanel, true);
                Show(uIElements.modePanel, false);
                // Update fills the bar only while this is set, and SelectItem turns further taps
                // away until it is cleared.
                loadNow = true;
                ads::Tarn_AdsManager::ShowInterstitial(1, "Mode Selection");
                break;
            case catalogue::TapAction::WatchVideo: VideoStatusCheck(); break;
            case catalogue::TapAction::PayCoins:
            // Both cases try the purchase, and the result of BuyWithCoins alone picks between the
            // purchase sound and the not-enough panel.
            case catalogue::TapAction::NotEnoughCoins:
                if (selection::BuyWithCoins(*list, selectedIndex))
                    Play(soundProps.purchaseSFX);
                else
                    Show(uIElements.notEnoughPanel, true);
                break;
            case catalogue::TapAction::Nothing: break;
        }
    }
    // Runs after every case, as a purchase may have changed the balance.
    selection::ShowCoins(uIElements.totalCoins);
}

void ModeSelection::VideoStatusCheck() {
    // Nothing is granted here, even when the video starts; the reward waits for the completion
    // event.
    if (!selection::ShowRewardedVideo()) Show(uIElements.noVideoPanel, true);
}

void ModeSelection::GetRewardedCoins() {
    // Must precede the video request, since the completion handler reads it to choose between
    // coins and a mode.
    rewardType = catalogue::RewardType::Coins;
    VideoStatusCheck();
}

void ModeSelection::OnRewardedVideoComplete() {
    core::SaveData& save = core::SaveData::Instance();
    switch (rewardType) {
        case catalogue::RewardType::Coins:
            save.Coins = core::coins::Add(save.Coins, kVideoCoins);
            selection::ShowCoins(uIElements.totalCoins);
            break;
        // A mode index outside the list or the record unlocks nothing.
        case catalogue::RewardType::SelectionItem: selection::Unlock(modeList(), selectedMode); break;
        case catalogue::RewardType::none: break;
    }
    core::Tarn_SaveLoad::SaveProgress();
    // Cleared once paid, so another completion without a new request lands in the none case and
    // grants nothing.
    rewardType = catalogue::RewardType::none;
    Purchased();
}

void ModeSelection::Purchased() {
    Play(soundProps.purchaseSFX);
    core::Tarn_SaveLoad::SaveProgress();
    selection::RefreshBadges(modeList());
}

// Takes no coins and checks no price, so the caller must have settled the payment beforehand.
void ModeSelection::UnlockMode() {
    selection::Unlock(modeList(), itemToUnlock);
    selection::RefreshBadges(modeList());
    core::Tarn_SaveLoad::SaveProgress();
    Play(soundProps.purchaseSFX);
}

void ModeSelection::UnlockModeAt(std::int32_t index) {
    // Replaces the index left by the last tap, so a later plain UnlockMode would also mean this
    // mode.
    itemToUnlock = index;
    UnlockMode();
}

void ModeSelection::UnlockEverything() {
    core::SaveData::Instance().purchasedEverything = true;
    core::Helper::UnlockAllPlayers();
    core::Helper::RemoveAds();
    // Opens the entries already on screen; on later visits Start does the same when it finds
    // purchasedEverything set.
    if (catalogue::ItemList* list = modeList())
        for (catalogue::ItemValues& entry : list->itemValues) entry.isLocked = false;
    selection::RefreshBadges(modeList());
    core::Tarn_SaveLoad::SaveProgress();
    Play(soundProps.purchaseSFX);
}

void ModeSelection::Update() {
    if (opening_.Failed()) return BackToChoosing();
    if (!loadNow || !uIElements.fillBar) return;
    if (!FillBar(*uIElements.fillBar, engine::Time::frameTime(), loadTime)) return;
    // Cleared before opening, so the scene is requested once per choice and taps are accepted
    // again if it fails.
    loadNow = false;
    // Three rows allow 0 to 2. The check is needed because selectedMode comes from the list's
    // length or from outside through the registry, not from this table.
    if (selectedMode < 0 || selectedMode >= static_cast<std::int32_t>(std::size(kModeScenes))) {
        engine::Log("ModeSelection: no scene for mode " + std::to_string(selectedMode));
        return BackToChoosing();
    }
    const ModeScene& mode = kModeScenes[selectedMode];
    opening_.Open(mode.scene, mode.load);
}

// The chosen scene did not open: the player gets the modes back.
void ModeSelection::BackToChoosing() {
    Show(uIElements.loadingPanel, false);
    Show(uIElements.modePanel, true);
}

}  // namespace flow

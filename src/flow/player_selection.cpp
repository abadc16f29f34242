/*
 * Carries a character tap through to the next scene. Start reads the save, puts the saved locks on
 * the list and routes taps to SelectItem, which chooses, shows a video or pays coins by the
 * entry's state and the balance. Choosing sets fillNow; from then on Update fills the bar and asks
 * for NextScene, and a failed opening brings the scroller back. selectedIndex ties a tap to the
 * video reward, which arrives later through the ads event.
 */
#include "flow/player_selection.h"

#include "ads/log_events.h"
#include "ads/my_ads_manager.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/sound_output.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "flow/selection_list.h"

namespace flow {

void Describe(engine::RecordBuilder<PlayerSelection_Sounds>& r) {
    r.Field("selectionBtnSFX", &PlayerSelection_Sounds::selectionBtnSFX);
    r.Field("purchasingSFX", &PlayerSelection_Sounds::purchasingSFX);
}

void Describe(engine::RecordBuilder<PlayerSelectionUI>& r) {
    r.Field("fillBar", &PlayerSelectionUI::fillBar);
    r.Field("totalCoins", &PlayerSelectionUI::totalCoins);
    r.Field("loadingPanel", &PlayerSelectionUI::loadingPanel);
    r.Field("notEnoughPanel", &PlayerSelectionUI::notEnoughPanel);
    r.Field("noVideoPanel", &PlayerSelectionUI::noVideoPanel);
    r.Field("characterScroller", &PlayerSelectionUI::characterScroller);
    r.Field("preview", &PlayerSelectionUI::preview);
}

STYLEDUEL_COMPONENT(Tarn_PlayerSelection) {
    t.Field("soundProps", &Tarn_PlayerSelection::soundProps);
    t.Field("uIElements", &Tarn_PlayerSelection::uIElements);
    t.Field("NextScene", &Tarn_PlayerSelection::NextScene);
    t.Field("loadTime", &Tarn_PlayerSelection::loadTime);
    t.Field("selectedIndex", &Tarn_PlayerSelection::selectedIndex);
    t.Field("fillNow", &Tarn_PlayerSelection::fillNow);
    t.Method("SelectItem", &Tarn_PlayerSelection::SelectItem);
}

namespace {
void Show(const engine::Handle<engine::SceneObject>& view, bool shown) {
    if (view) view->SetShown(shown);
}
}  // namespace

void Tarn_PlayerSelection::OnEnabled() {
    // The callback captures this, so it must not outlive the enabled state; OnDisabled removes it
    // by the same key.
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance())
        ads->onRewardedVideoAdCompletedEvent.Subscribe(this, [this] { OnRewardedVideoComplete(); });
}

void Tarn_PlayerSelection::OnDisabled() {
    if (ads::MyAdsManager* ads = ads::MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.Unsubscribe(this);
}

void Tarn_PlayerSelection::Start() {
    // A previous scene may have left the game paused.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    // The balance, the locks and the save below all work on the save record, so loading comes
    // first.
    GameManager::LoadSaveOnce();
    selection::ShowCoins(uIElements.totalCoins);
    if (uIElements.characterScroller)
        characterList_ = uIElements.characterScroller->FindComponent<catalogue::ItemList>();
    if (catalogue::ItemList* list = characterList()) {
        // Runs before the badges are refreshed, so they are drawn from the saved locks and not
        // from the scene's flags.
        selection::SyncWithPlayers(*list);
        // The handler sets selectedIndex, SelectItem does not: a script calling SelectItem through
        // the registry has to set the field too if a video is to unlock that entry.
        catalogue::AddTapHandlers(*list, "Tarn_PlayerSelection.SelectItem", [this](int i) {
            selectedIndex = i;
            SelectItem(i);
        });
    }
    core::Tarn_SaveLoad::SaveProgress();
    selection::RefreshBadges(characterList());
    ads::LogEvents::Instance().EventStarted("WhiteCharacterSelection:Started", "WhiteCharacterSelection:Started", "Started");
}

void Tarn_PlayerSelection::SelectItem(int index) {
    // Once a character is chosen, another tap would change selectedPlayer or empty the bar while
    // it fills.
    if (fillNow) return;
    if (soundProps.selectionBtnSFX) soundProps.selectionBtnSFX->Play();
    if (uIElements.preview) uIElements.preview->Show(index);
    if (catalogue::ItemList* list = characterList(); selection::HasEntry(list, index)) {
        const catalogue::ItemValues& entry = list->itemValues[index];
        switch (catalogue::TapActionFor(entry.State(), core::SaveData::Instance().Coins)) {
            case catalogue::TapAction::Choose:
                GameManager::Instance().selectedPlayer = index;
                if (uIElements.preview) uIElements.preview->Mark(index);
                StartLoading();
                break;
            case catalogue::TapAction::WatchVideo:
                // True only means a video was shown; the unlock waits for OnRewardedVideoComplete.
                if (!selection::ShowRewardedVideo()) Show(uIElements.noVideoPanel, true);
                break;
            case catalogue::TapAction::PayCoins:
            // Both coin cases share one path because BuyWithCoins tests the balance itself, and
            // its result picks the panel or the sound.
            case catalogue::TapAction::NotEnoughCoins:
                if (!selection::BuyWithCoins(*list, index))
                    Show(uIElements.notEnoughPanel, true);
                else if (soundProps.purchasingSFX)
                    soundProps.purchasingSFX->Play();
                break;
            case catalogue::TapAction::Nothing: break;
        }
    }
    selection::ShowCoins(uIElements.totalCoins);
}

void Tarn_PlayerSelection::StartLoading() {
    Show(uIElements.characterScroller, false);
    // FillBar adds to the current level, so a bar left full by a failed opening would otherwise
    // finish on its first frame.
    if (uIElements.fillBar) uIElements.fillBar->fillLevel = 0;
    Show(uIElements.loadingPanel, true);
    fillNow = true;
    ads::LogEvents::Instance().EventCompleted("WhiteCharacterSelection:Completed", "WhiteCharacterSelection:Completed",
                                         "Completed");
}

// Any finished video unlocks the character last tapped, whatever its unlock rule.
void Tarn_PlayerSelection::OnRewardedVideoComplete() {
    selection::Unlock(characterList(), selectedIndex);
    core::Tarn_SaveLoad::SaveProgress();
    selection::RefreshBadges(characterList());
}

void Tarn_PlayerSelection::Update() {
    // Tested before fillNow, which is already false while an opening is pending. Failed reports a
    // failure once, so the views are swapped back once.
    if (opening_.Failed()) return BackToChoosing();
    if (!fillNow || !uIElements.fillBar) return;
    // With loadTime 4 and a frame of 0.02 seconds the bar gains 0.005, so it is full after about
    // 200 frames.
    if (!FillBar(*uIElements.fillBar, engine::Time::frameTime(), loadTime)) return;
    // Cleared before opening, so the scene is requested once and taps count again if it fails.
    fillNow = false;
    opening_.Open(NextScene, SceneLoad::background);
}

// The next scene did not open (not in this build yet): the player gets the characters back.
void Tarn_PlayerSelection::BackToChoosing() {
    Show(uIElements.loadingPanel, false);
    Show(uIElements.characterScroller, true);
}

}  // namespace flow

// Mode selection: the three style modes (fashion, Indian, red carpet) as one choice list. An unlocked mode
// asks for an interstitial and opens its style scene after a loading bar; a locked one is unlocked with a
// rewarded video or with coins, as its entry says. A mode's lock is position i of the save record's Players
// list, which character selection shares. The screen also offers a video for 3000 coins, and two plain
// unlock operations for the scene to bind (one mode; everything, with ads off).
#pragma once

#include <cstdint>

#include "catalogue/item_list.h"
#include "catalogue/reward_type.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/screen_loading.h"

namespace flow {

struct ModeSelection_Sounds {
    engine::Handle<engine::SoundPlayer> selectionBtnSFX;  // every accepted tap on a mode
    engine::Handle<engine::SoundPlayer> purchaseSFX;      // after an unlock
};
void Describe(engine::RecordBuilder<ModeSelection_Sounds>& r);

struct ModeSelectionUI {
    engine::Handle<ui::Text> totalCoins;
    engine::Handle<ui::Image> fillBar;
    engine::Handle<engine::SceneObject> modePanel;  // carries the mode ItemList
    engine::Handle<engine::SceneObject> noVideoPanel;
    engine::Handle<engine::SceneObject> notEnoughPanel;
    engine::Handle<engine::SceneObject> loadingPanel;
};
void Describe(engine::RecordBuilder<ModeSelectionUI>& r);

class ModeSelection : public engine::Component {
public:
    // Coins a finished free-coins video adds.
    static constexpr std::int32_t kVideoCoins = 3000;

    ModeSelection_Sounds soundProps;
    ModeSelectionUI uIElements;
    float loadTime = 4;

    // State; readable (and settable) through the registry so QA can script and inspect the screen.
    bool loadNow = false;              // the bar fills; taps only record their index
    std::int32_t selectedMode = 0;     // the mode last tapped: the scene to open, the mode a video unlocks
    catalogue::RewardType rewardType = catalogue::RewardType::none;
    std::int32_t itemToUnlock = 0;     // the index of the last SelectItem call: what UnlockMode unlocks

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void Update() override;

    void SelectItem(int selectedIndex);
    void GetRewardedCoins();
    void UnlockMode();
    // UnlockMode for the mode at `index`: what a mode's own store product calls when it is bought, so a
    // purchase delivered later (after a restart, or once approved) unlocks the mode it paid for.
    void UnlockModeAt(std::int32_t index);
    void UnlockEverything();
    void OnRewardedVideoComplete();

    catalogue::ItemList* modeList() const { return modeList_.get(); }

private:
    void VideoStatusCheck();
    void Purchased();
    void BackToChoosing();
    engine::Handle<catalogue::ItemList> modeList_;
    SceneOpening opening_;
};

}  // namespace flow

// Character selection, the way into the level challenges: the playable characters on a scroller. An
// unlocked character is chosen and the next scene opens after a loading bar; a locked one is unlocked with
// a rewarded video or with coins, as its entry says. Character i's lock is position i of the save record's
// Players list, which mode selection shares. Unlike mode selection it has no coin video, no reward type,
// no interstitial and no everything-unlocked view, and the scene it opens is a setting.
#pragma once

#include <cstdint>

#include "catalogue/item_list.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/character_looks.h"
#include "flow/scenes.h"
#include "flow/screen_loading.h"

namespace flow {

struct PlayerSelection_Sounds {
    engine::Handle<engine::SoundPlayer> selectionBtnSFX;  // every accepted tap on a character
    engine::Handle<engine::SoundPlayer> purchasingSFX;    // after a coin unlock
};
void Describe(engine::RecordBuilder<PlayerSelection_Sounds>& r);

struct PlayerSelectionUI {
    engine::Handle<ui::Image> fillBar;
    engine::Handle<ui::Text> totalCoins;
    engine::Handle<engine::SceneObject> loadingPanel;
    engine::Handle<engine::SceneObject> notEnoughPanel;
    engine::Handle<engine::SceneObject> noVideoPanel;
    engine::Handle<engine::SceneObject> characterScroller;  // carries the character ItemList
    engine::Handle<CharacterLooks> preview;                 // optional: the tapped character's look, the chosen one's mark
};
void Describe(engine::RecordBuilder<PlayerSelectionUI>& r);

class Tarn_PlayerSelection : public engine::Component {
public:
    PlayerSelection_Sounds soundProps;
    PlayerSelectionUI uIElements;
    Scenes NextScene = Scenes::MyLevelSelection;
    float loadTime = 4;

    // State; readable (and settable) through the registry so QA can script and inspect the screen.
    std::int32_t selectedIndex = 0;  // the character last tapped: the one a finished video unlocks
    bool fillNow = false;            // the bar fills; taps are ignored

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void Update() override;

    void SelectItem(int selectedIndex);
    void OnRewardedVideoComplete();

    catalogue::ItemList* characterList() const { return characterList_.get(); }

private:
    void StartLoading();
    void BackToChoosing();
    engine::Handle<catalogue::ItemList> characterList_;
    SceneOpening opening_;
};

}  // namespace flow

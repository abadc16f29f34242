// The level selection screen: a page of normal levels, unlocked one after another by completing them, and a
// page of special levels (events), unlocked one after another with coins through the unlock dialog. Play
// stores the chosen level and loads the gameplay scene behind a loading bar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/scenes.h"

namespace levels {

struct LevelSelection_Sounds {
    engine::Handle<engine::SoundPlayer> bgMusic;
    engine::Handle<engine::SoundPlayer> defaultBtnSFX;    // ordinary clicks
    engine::Handle<engine::SoundPlayer> nextBtnSFX;       // play
    engine::Handle<engine::SoundPlayer> backBtnSFX;       // back
    engine::Handle<engine::SoundPlayer> selectionBtnSFX;
    engine::Handle<engine::SoundPlayer> buyingBtnSFX;     // unlocks
};
void Describe(engine::RecordBuilder<LevelSelection_Sounds>& r);

struct LevelSelectionUI {
    engine::Handle<engine::SceneObject> loadingPanel;
    engine::Handle<engine::SceneObject> normalLevelPanel;
    engine::Handle<engine::SceneObject> specialLevelPanel;
    engine::Handle<engine::SceneObject> unlockPanel;         // the coin unlock dialog of a special level
    engine::Handle<engine::SceneObject> eventsBtn;           // to the special page; shown on the normal page
    engine::Handle<engine::SceneObject> levelsBtn;           // to the normal page; shown on the special page
    engine::Handle<engine::SceneObject> unlockAllLevelsBtn;
    engine::Sprite defaultImage;                             // face of an unlocked level button
    engine::Sprite lockedImage;                              // face of a locked level button
    engine::Sprite earnedStar, missingStar;                  // the stars a completed level's button shows
    engine::Handle<ui::Text> loadProgressText;
    engine::Handle<ui::Text> totalCoins;
    engine::Handle<ui::Text> notEnoughCoins;                 // enabled when a coin unlock fails
    engine::Handle<ui::Image> barFill;
};
void Describe(engine::RecordBuilder<LevelSelectionUI>& r);

// A normal level's button; its first child shows the 1-based level number, and a child named "Stars"
// holds one image per star a level can earn (our game: the best stars kept in the save).
struct NormalLevelProperties {
    engine::Handle<ui::Button> gamelLevel;
};
void Describe(engine::RecordBuilder<NormalLevelProperties>& r);

enum class UnlockType : std::int32_t { none, withCoins };
constexpr std::array<std::string_view, 2> EnumNames(UnlockType) { return {"none", "withCoins"}; }

// A special level's button: its first child is the lock badge, whose first child is the coin badge with
// the price text as its first child.
struct SpecialLevelProperties {
    engine::Handle<ui::Button> gamelLevel;
    bool isLocked = false;       // false: the level is free
    UnlockType unlockType = UnlockType::none;
    std::int32_t unlockCoins = 0;
    bool isCoinBased = false;    // editor display flag, true for withCoins; nothing at run time reads it

    // Editor change handlers.
    void UnlockTypeChanged();
    void IsLockedChanged();
};
void Describe(engine::RecordBuilder<SpecialLevelProperties>& r);

class Tarn_LevelSelection : public engine::Component {
public:
    LevelSelection_Sounds soundProps;
    LevelSelectionUI levelSelectionUI;
    std::vector<NormalLevelProperties> normalLevelProps;    // index 0 is level 1
    std::vector<SpecialLevelProperties> specialLevelProps;
    flow::Scenes PreviousScene = flow::Scenes::MySplashScreen;          // the back button's scene
    flow::Scenes NextScene = flow::Scenes::MySplashScreen;              // the gameplay scene
    bool LoadingSequence = false;                           // a pause (with the ad hook) before loading
    std::int32_t LoadingSequenceID = 4;
    std::int32_t lockedLevelIndex = 0;                      // special level whose unlock dialog is open
    std::int32_t selectedLevel = 0;                         // normal level chosen on this screen

    void Start() override;

    void SpecialEvents();
    void NormalLevels();
    // A normal level's button (wired at start-up): chooses the level and tints its button.
    void SelectLevel(std::int32_t index);
    void PlayLevel();
    // An unlocked special level's button: plays the gameplay level it names (0-based).
    void PlaySpecialLevel(std::int32_t gameplayLevel);
    void BackBtn();
    void UnlockBtn(std::int32_t levelIndex);
    void PurchaseWithCoins();
    void CancleBtn();
    void UnlockAllLevels();
    void UpdateStatus() {}

private:
    void LevelSelectionSettings();
    void SetupLevels();
    void SetColors(std::int32_t selectedIndex);
    void CheckLevelStatus();
    void ShowCoins();
    // The ad hook of the loading pause; nothing is shown there yet.
    void ShowAds(std::int32_t /*id*/, std::string_view /*SceneName*/) {}
    engine::Routine LoadScene();
    engine::Routine DisableObject(engine::Handle<engine::SceneObject> object);
};

}  // namespace levels

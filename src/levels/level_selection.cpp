/*
 * Drives the level selection screen from the saved progress. Start loads the save first, because
 * the coin display, the sound switches and the level buttons are all painted from it. The button
 * handlers then change either the choice on screen, kept in selectedLevel and lockedLevelIndex, or
 * the save, after which CheckLevelStatus repaints both pages from the saved counts. PlayLevel
 * passes the choice to the game manager and starts LoadScene, a routine that runs across frames.
 * The functions at the top register the records and the component under text names.
 */
#include "levels/level_selection.h"

#include <string>

#include "core/coins.h"
#include "core/helper.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/sound_output.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "levels/reward_formula.h"
#include "levels/screen_parts.h"

namespace levels {

void Describe(engine::RecordBuilder<LevelSelection_Sounds>& r) {
    r.Field("bgMusic", &LevelSelection_Sounds::bgMusic);
    r.Field("defaultBtnSFX", &LevelSelection_Sounds::defaultBtnSFX);
    r.Field("nextBtnSFX", &LevelSelection_Sounds::nextBtnSFX);
    r.Field("backBtnSFX", &LevelSelection_Sounds::backBtnSFX);
    r.Field("selectionBtnSFX", &LevelSelection_Sounds::selectionBtnSFX);
    r.Field("buyingBtnSFX", &LevelSelection_Sounds::buyingBtnSFX);
}

void Describe(engine::RecordBuilder<LevelSelectionUI>& r) {
    r.Field("loadingPanel", &LevelSelectionUI::loadingPanel);
    r.Field("normalLevelPanel", &LevelSelectionUI::normalLevelPanel);
    r.Field("specialLevelPanel", &LevelSelectionUI::specialLevelPanel);
    r.Field("unlockPanel", &LevelSelectionUI::unlockPanel);
    r.Field("eventsBtn", &LevelSelectionUI::eventsBtn);
    r.Field("levelsBtn", &LevelSelectionUI::levelsBtn);
    r.Field("unlockAllLevelsBtn", &LevelSelectionUI::unlockAllLevelsBtn);
    r.Field("defaultImage", &LevelSelectionUI::defaultImage);
    r.Field("lockedImage", &LevelSelectionUI::lockedImage);
    r.Field("earnedStar", &LevelSelectionUI::earnedStar);
    r.Field("missingStar", &LevelSelectionUI::missingStar);
    r.Field("loadProgressText", &LevelSelectionUI::loadProgressText);
    r.Field("totalCoins", &LevelSelectionUI::totalCoins);
    r.Field("notEnoughCoins", &LevelSelectionUI::notEnoughCoins);
    r.Field("barFill", &LevelSelectionUI::barFill);
}

void Describe(engine::RecordBuilder<NormalLevelProperties>& r) { r.Field("gamelLevel", &NormalLevelProperties::gamelLevel); }

void Describe(engine::RecordBuilder<SpecialLevelProperties>& r) {
    r.Field("gamelLevel", &SpecialLevelProperties::gamelLevel);
    r.Field("isLocked", &SpecialLevelProperties::isLocked);
    r.Field("unlockType", &SpecialLevelProperties::unlockType);
    r.Field("unlockCoins", &SpecialLevelProperties::unlockCoins);
    r.Field("isCoinBased", &SpecialLevelProperties::isCoinBased);
}

// Recomputed from the type on each change, so choosing none clears the flag and withCoins sets it.
void SpecialLevelProperties::UnlockTypeChanged() { isCoinBased = unlockType == UnlockType::withCoins; }

// Locking resets unlockType to none, so a type has to be chosen after the lock is set; unlocking
// leaves the type alone and clears only the flag.
void SpecialLevelProperties::IsLockedChanged() {
    if (isLocked) unlockType = UnlockType::none;
    else isCoinBased = false;
}

// To the compiler a name here is plain text: renaming a member breaks the pointer beside it but
// leaves the old string in place.
STYLEDUEL_COMPONENT(Tarn_LevelSelection) {
    t.Field("soundProps", &Tarn_LevelSelection::soundProps);
    t.Field("levelSelectionUI", &Tarn_LevelSelection::levelSelectionUI);
    t.Field("normalLevelProps", &Tarn_LevelSelection::normalLevelProps);
    t.Field("specialLevelProps", &Tarn_LevelSelection::specialLevelProps);
    t.Field("PreviousScene", &Tarn_LevelSelection::PreviousScene);
    t.Field("NextScene", &Tarn_LevelSelection::NextScene);
    t.Field("LoadingSequence", &Tarn_LevelSelection::LoadingSequence);
    t.Field("LoadingSequenceID", &Tarn_LevelSelection::LoadingSequenceID);
    t.Field("lockedLevelIndex", &Tarn_LevelSelection::lockedLevelIndex);
    t.Field("selectedLevel", &Tarn_LevelSelection::selectedLevel);
    t.Method("SpecialEvents", &Tarn_LevelSelection::SpecialEvents);
    t.Method("NormalLevels", &Tarn_LevelSelection::NormalLevels);
    t.Method("SelectLevel", &Tarn_LevelSelection::SelectLevel);
    t.Method("PlayLevel", &Tarn_LevelSelection::PlayLevel);
    t.Method("PlaySpecialLevel", &Tarn_LevelSelection::PlaySpecialLevel);
    t.Method("BackBtn", &Tarn_LevelSelection::BackBtn);
    t.Method("UnlockBtn", &Tarn_LevelSelection::UnlockBtn);
    t.Method("PurchaseWithCoins", &Tarn_LevelSelection::PurchaseWithCoins);
    t.Method("CancleBtn", &Tarn_LevelSelection::CancleBtn);
    t.Method("UnlockAllLevels", &Tarn_LevelSelection::UnlockAllLevels);
    t.Method("UpdateStatus", &Tarn_LevelSelection::UpdateStatus);
}

namespace {
using engine::SceneObject;

// A null object or an index past the last child gives null, so calls can be nested and only the
// final result needs a test. The pointer is borrowed from the parent's child list.
SceneObject* ChildAt(SceneObject* object, std::size_t index) {
    return object && object->children().size() > index ? object->children()[index].get() : nullptr;
}
SceneObject* ButtonObject(const engine::Handle<ui::Button>& button) { return button ? &button->sceneObject() : nullptr; }
ui::Text* TextOf(SceneObject* object) { return object ? object->FindComponent<ui::Text>() : nullptr; }

// A level button's face and whether it reacts.
void SetFace(const engine::Handle<ui::Button>& button, const engine::Sprite& face, bool unlocked) {
    if (!button) return;
    if (auto* image = button->sceneObject().FindComponent<ui::Image>()) image->sprite = face;
    // Runs even when the button has no image, so a locked level still cannot be pressed.
    button->SetInteractable(unlocked);
}

// The stars a level earned at best, on its button; a level not yet completed shows none.
void ShowStars(SceneObject* button, std::int32_t stars, const LevelSelectionUI& ui) {
    SceneObject* row = button ? button->Child("Stars") : nullptr;
    if (!row) return;
    row->SetShown(stars > 0);
    // Only children with an image are counted, as the increment sits inside the test. With stars =
    // 2 and three images, the first two get earnedStar and the third missingStar.
    std::int32_t star = 0;
    for (const auto& child : row->children())
        if (auto* image = child->FindComponent<ui::Image>()) image->sprite = star++ < stars ? ui.earnedStar : ui.missingStar;
}

// Zero and negative balances both read "000"; other amounts are not padded, so 5 reads "5".
std::string CoinText(std::int32_t coins) { return coins <= 0 ? "000" : std::to_string(coins); }
}  // namespace

void Tarn_LevelSelection::Start() {
    // Time scale and sound pause are engine-wide settings, so the screen sets both itself instead
    // of relying on the values in force when it opens.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    flow::GameManager::LoadSaveOnce();
    const LevelSelectionUI& ui = levelSelectionUI;
    const LevelSelection_Sounds& s = soundProps;
    // A missing reference is only logged and start-up goes on, since the code below tests these
    // handles before using them. The sprites and the two level lists are not part of this check.
    levels::ReportMissing("Tarn_LevelSelection",
        {{"loadingPanel", bool(ui.loadingPanel)}, {"normalLevelPanel", bool(ui.normalLevelPanel)},
         {"specialLevelPanel", bool(ui.specialLevelPanel)}, {"unlockPanel", bool(ui.unlockPanel)},
         {"eventsBtn", bool(ui.eventsBtn)}, {"levelsBtn", bool(ui.levelsBtn)},
         {"unlockAllLevelsBtn", bool(ui.unlockAllLevelsBtn)}, {"loadProgressText", bool(ui.loadProgressText)},
         {"totalCoins", bool(ui.totalCoins)}, {"notEnoughCoins", bool(ui.notEnoughCoins)}, {"barFill", bool(ui.barFill)},
         {"bgMusic", bool(s.bgMusic)}, {"defaultBtnSFX", bool(s.defaultBtnSFX)}, {"nextBtnSFX", bool(s.nextBtnSFX)},
         {"backBtnSFX", bool(s.backBtnSFX)}, {"selectionBtnSFX", bool(s.selectionBtnSFX)},
         {"buyingBtnSFX", bool(s.buyingBtnSFX)}});
    ShowCoins();
    // Nothing is left to unlock when the saved count equals the list size: with 10 normal levels,
    // the button goes at LevelsUnlocked = 10.
    if (core::SaveData::Instance().LevelsUnlocked == static_cast<std::int32_t>(normalLevelProps.size()))
        levels::Show(ui.unlockAllLevelsBtn, false);
    LevelSelectionSettings();
    SetupLevels();
    CheckLevelStatus();
    levels::ReportEvent("level_selection_started", "started");
}

void Tarn_LevelSelection::ShowCoins() { levels::SetLabel(levelSelectionUI.totalCoins, CoinText(core::SaveData::Instance().Coins)); }

// Only switches players off; one whose setting is on stays as the scene has it. This runs once,
// from Start, so a setting changed afterwards has no effect on these players here.
void Tarn_LevelSelection::LevelSelectionSettings() {
    const core::SaveData& save = core::SaveData::Instance();
    if (!save.isMusic) levels::DisableSound(soundProps.bgMusic);
    if (!save.isSound) {
        for (const auto* sound : {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX, &soundProps.backBtnSFX,
                                  &soundProps.selectionBtnSFX, &soundProps.buyingBtnSFX})
            levels::DisableSound(*sound);
    }
}

void Tarn_LevelSelection::SetupLevels() {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        const auto& button = normalLevelProps[i].gamelLevel;
        // A missing button is skipped but still uses up its index, so the buttons after it keep
        // their level numbers.
        if (!button) continue;
        const auto index = static_cast<std::int32_t>(i);
        // index is captured by value, so each listener keeps its own number after the loop moves
        // on. The label carries it as well: the first button's ends in SelectLevel(0).
        button->onClick.AddListener([this, index] { SelectLevel(index); },
                                    "Tarn_LevelSelection.SelectLevel(" + std::to_string(index) + ")");
    }
}

// Nothing is loaded or saved at this point; PlayLevel reads selectedLevel later and uses its
// initial value if no button was pressed.
void Tarn_LevelSelection::SelectLevel(std::int32_t index) {
    selectedLevel = index;
    SetColors(index);
    levels::PlaySound(soundProps.defaultBtnSFX);
}

// Repaints every button instead of remembering the previous choice: the selected one turns green
// and the rest white. An index outside the list leaves them all white.
void Tarn_LevelSelection::SetColors(std::int32_t selectedIndex) {
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        SceneObject* button = ButtonObject(normalLevelProps[i].gamelLevel);
        ui::Image* image = button ? button->FindComponent<ui::Image>() : nullptr;
        if (!image) continue;
        image->color = static_cast<std::int32_t>(i) == selectedIndex ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
    }
}

// Rebuilds both pages from the save, so it has to run again after any change to LevelsUnlocked or
// EventsUnlocked.
void Tarn_LevelSelection::CheckLevelStatus() {
    core::SaveData& save = core::SaveData::Instance();
    const LevelSelectionUI& ui = levelSelectionUI;
    for (std::size_t i = 0; i < normalLevelProps.size(); ++i) {
        const auto& button = normalLevelProps[i].gamelLevel;
        // LevelsUnlocked is a count, not an index: at 3, indices 0 to 2 are open and index 3,
        // numbered 4 on its button, is locked.
        const bool unlocked = static_cast<std::int32_t>(i) < save.LevelsUnlocked;
        SetFace(button, unlocked ? ui.defaultImage : ui.lockedImage, unlocked);
        if (ui::Text* number = TextOf(ChildAt(ButtonObject(button), 0))) {
            number->SetText(std::to_string(i + 1));
            number->SetEnabled(unlocked);
        }
        // A locked level passes 0, which hides its star row whatever the save holds for it.
        ShowStars(ButtonObject(button), unlocked ? levels::StoredStars(save.LevelStars, static_cast<std::int32_t>(i)) : 0, ui);
    }
    // When the scene marks the first special level as free and no event is open yet, it is granted
    // and saved at once. This must come before the loop below, which reads EventsUnlocked; the
    // zero test keeps it from happening twice.
    if (!specialLevelProps.empty() && save.EventsUnlocked == 0 && !specialLevelProps[0].isLocked) {
        save.EventsUnlocked = 1;
        core::Tarn_SaveLoad::SaveProgress();
    }
    for (std::size_t i = 0; i < specialLevelProps.size(); ++i) {
        SpecialLevelProperties& level = specialLevelProps[i];
        SceneObject* lockBadge = ChildAt(ButtonObject(level.gamelLevel), 0);
        // The saved count wins over the scene's isLocked: with EventsUnlocked at 2, entries 0 and
        // 1 open even if the scene marks them locked, and their flag is cleared to match.
        if (static_cast<std::int32_t>(i) < save.EventsUnlocked) {
            SetFace(level.gamelLevel, ui.defaultImage, true);
            level.isLocked = false;
            if (lockBadge) lockBadge->SetShown(false);
            continue;
        }
        if (level.isLocked && lockBadge) {
            // With no unlock type there is no price to show, so the whole badge is hidden; the
            // button still gets the locked face below.
            if (level.unlockType == UnlockType::none) {
                lockBadge->SetShown(false);
            } else {
                lockBadge->SetShown(true);
                SceneObject* coinBadge = ChildAt(lockBadge, 0);
                // Leaves the coin badge as the only visible child, hiding its siblings by
                // comparing pointers.
                for (const auto& child : lockBadge->children()) child->SetShown(child.get() == coinBadge);
                if (ui::Text* price = TextOf(ChildAt(coinBadge, 0))) price->SetText(std::to_string(level.unlockCoins));
            }
        }
        SetFace(level.gamelLevel, ui.lockedImage, false);
    }
}

void Tarn_LevelSelection::SpecialEvents() {
    levels::PlaySound(soundProps.defaultBtnSFX);
    // The label's parent is shown, not just the label, so whatever surrounds the amount appears
    // with it.
    if (SceneObject* display = levels::ParentOf(levelSelectionUI.totalCoins)) display->SetShown(true);
    ShowCoins();
    levels::Show(levelSelectionUI.normalLevelPanel, false);
    levels::Show(levelSelectionUI.specialLevelPanel, true);
    levels::Show(levelSelectionUI.eventsBtn, false);
    levels::Show(levelSelectionUI.levelsBtn, true);
}

// Reverses the page switch of SpecialEvents but does not touch the coin display, which stays
// visible if it was shown there.
void Tarn_LevelSelection::NormalLevels() {
    levels::PlaySound(soundProps.defaultBtnSFX);
    levels::Show(levelSelectionUI.normalLevelPanel, true);
    levels::Show(levelSelectionUI.specialLevelPanel, false);
    levels::Show(levelSelectionUI.eventsBtn, true);
    levels::Show(levelSelectionUI.levelsBtn, false);
}

// Opens the dialog and records the level in lockedLevelIndex, from which PurchaseWithCoins later
// takes the price. No coins change hands here.
void Tarn_LevelSelection::UnlockBtn(std::int32_t levelIndex) {
    levels::PlaySound(soundProps.defaultBtnSFX);
    // Clears the message of an earlier failed purchase, which would otherwise still show when the
    // dialog opens again.
    if (levelSelectionUI.notEnoughCoins) levelSelectionUI.notEnoughCoins->SetEnabled(false);
    lockedLevelIndex = levelIndex;
    levels::Show(levelSelectionUI.unlockPanel, true);
    // Past this test the index is used on the list. For an index outside it the dialog keeps its
    // earlier texts, and PurchaseWithCoins makes the same test before paying.
    if (levelIndex < 0 || levelIndex >= static_cast<std::int32_t>(specialLevelProps.size())) return;
    // The dialog names the event: its card's title, in the dialog's first text.
    const SpecialLevelProperties& level = specialLevelProps[static_cast<std::size_t>(levelIndex)];
    // The text changes only if the card has a "Title" child with a text: a card titled Gala gives
    // "Unlock Gala?".
    if (ui::Text* title = TextOf(ChildAt(ChildAt(levelSelectionUI.unlockPanel.get(), 0), 0)))
        if (SceneObject* card = ButtonObject(level.gamelLevel); card && card->Child("Title"))
            if (const ui::Text* name = TextOf(card->Child("Title"))) title->SetText("Unlock " + name->text + "?");
    // The coin option is the second child of the object that holds the title, and the price is the
    // text on its own first child.
    SceneObject* coinOption = ChildAt(ChildAt(levelSelectionUI.unlockPanel.get(), 0), 1);
    if (coinOption) coinOption->SetShown(true);
    if (ui::Text* price = TextOf(ChildAt(coinOption, 0)))
        price->SetText(std::to_string(specialLevelProps[static_cast<std::size_t>(levelIndex)].unlockCoins));
}

void Tarn_LevelSelection::PurchaseWithCoins() {
    if (levelSelectionUI.notEnoughCoins) levelSelectionUI.notEnoughCoins->SetEnabled(false);
    levels::PlaySound(soundProps.buyingBtnSFX);
    // Tested before the payment, so an index that names no special level costs nothing.
    if (lockedLevelIndex < 0 || lockedLevelIndex >= static_cast<std::int32_t>(specialLevelProps.size())) return;
    core::SaveData& save = core::SaveData::Instance();
    // The price paid is that of the dialog's level; the count opens the next special level in order.
    if (!core::coins::Pay(save.Coins, specialLevelProps[static_cast<std::size_t>(lockedLevelIndex)].unlockCoins)) {
        // A refused payment leaves the dialog open, with the message in view, and the count of
        // open events unchanged.
        if (levelSelectionUI.notEnoughCoins) levelSelectionUI.notEnoughCoins->SetEnabled(true);
        engine::Log("Not Enough Coins");
        return;
    }
    levels::Show(levelSelectionUI.unlockPanel, false);
    // The count goes up before SaveProgress, so the save is written with both the payment and the
    // new level in place. CheckLevelStatus comes last because it opens buttons by this count.
    ++save.EventsUnlocked;
    core::Tarn_SaveLoad::SaveProgress();
    ShowCoins();
    CheckLevelStatus();
}

// Only closes the dialog; lockedLevelIndex keeps its value until the next UnlockBtn.
void Tarn_LevelSelection::CancleBtn() {
    levels::PlaySound(soundProps.defaultBtnSFX);
    levels::Show(levelSelectionUI.unlockPanel, false);
}

void Tarn_LevelSelection::UnlockAllLevels() {
    levels::PlaySound(soundProps.buyingBtnSFX);
    core::Helper::UnlockAllLevels(static_cast<std::int32_t>(normalLevelProps.size()));
    // Has to follow the helper call, since the repaint takes the number of open levels from the
    // save.
    CheckLevelStatus();
    StartRoutine(DisableObject(levelSelectionUI.unlockAllLevelsBtn));
}

void Tarn_LevelSelection::PlayLevel() {
    levels::PlaySound(soundProps.nextBtnSFX);
    // Stored before the load starts, so the choice is already in the game manager when the next
    // scene opens.
    flow::GameManager::Instance().selectedLevel = selectedLevel;
    levels::Show(levelSelectionUI.loadingPanel, true);
    // LoadScene waits across frames, so the event below is reported without waiting for the new
    // scene.
    StartRoutine(LoadScene());
    levels::ReportEvent("level_selection_completed", "completed");
}

// Overwrites selectedLevel, so a special level takes the same path as a normal one. The number is
// a gameplay level, not a position in specialLevelProps.
void Tarn_LevelSelection::PlaySpecialLevel(std::int32_t gameplayLevel) {
    selectedLevel = gameplayLevel;
    PlayLevel();
}

// Leaves through flow::LoadScene directly, without the loading panel and progress routine that
// PlayLevel uses.
void Tarn_LevelSelection::BackBtn() {
    levels::PlaySound(soundProps.backBtnSFX);
    flow::LoadScene(PreviousScene);
    levels::ReportEvent("level_selection_to_player_selection", "completed");
}

engine::Routine Tarn_LevelSelection::LoadScene() {
    // The pause ends before the load begins, so its three seconds come on top of the loading time.
    if (LoadingSequence) {
        ShowAds(LoadingSequenceID, "Loading Screen");
        co_await engine::WaitSeconds{3};
    }
    const auto load = engine::SceneManager::LoadSceneInBackground(flow::SceneName(NextScene));
    // Updates the label once per pass and then yields until the next frame; without the yield the
    // loop would hold up the frame it runs in.
    while (!load->complete) {
        levels::SetLabel(levelSelectionUI.loadProgressText, levels::LoadProgressLabel(load->progress));
        // The bar jumps to full at the same threshold at which the label turns to "100%"; below it
        // the fill is left alone.
        if (levels::LoadLooksFinished(load->progress) && levelSelectionUI.barFill) levelSelectionUI.barFill->fillLevel = 1;
        co_await engine::NextFrame{};
    }
}

// The handle is taken by value so that the routine keeps its own copy across the wait; a reference
// could outlive the caller's object.
engine::Routine Tarn_LevelSelection::DisableObject(engine::Handle<engine::SceneObject> object) {
    co_await engine::WaitSeconds{1};
    levels::Show(object, false);
}

}  // namespace levels

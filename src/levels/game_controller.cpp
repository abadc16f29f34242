/*
 * Drives one play of a level scene, from set-up to the load of the scene that follows. Start takes
 * the chosen level and character from flow::GameManager, fits them to this scene's records,
 * destroys the rest and begins the instruction or the countdown. LevelComplete and LevelFailed pay
 * and save first; a routine then waits in game time, shows the result panel and stops time. A
 * revive or a skip is accepted only while failed_ is set. The countdown, penalties, revives and
 * rewards share one clock, totalMinutes and totalSeconds. Retry, next level and main menu leave
 * through Leave, which starts LoadScene.
 */
#include "levels/game_controller.h"

#include <algorithm>

#include "core/coins.h"
#include "core/helper.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/sound_output.h"
#include "engine/camera/camera2d.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "levels/reward_formula.h"
#include "levels/screen_parts.h"

namespace levels {

// Each Describe pairs a name with a member pointer. A member added to the struct without a line
// here stays unknown to the record builder.
void Describe(engine::RecordBuilder<GamePlay_Sounds>& r) {
    r.Field("bgMusic", &GamePlay_Sounds::bgMusic);
    r.Field("defaultBtnSFX", &GamePlay_Sounds::defaultBtnSFX);
    r.Field("winSFX", &GamePlay_Sounds::winSFX);
    r.Field("loseSFX", &GamePlay_Sounds::loseSFX);
    r.Field("gameCompleteSFX", &GamePlay_Sounds::gameCompleteSFX);
    r.Field("countDownSFX", &GamePlay_Sounds::countDownSFX);
}

void Describe(engine::RecordBuilder<Gameplay_UI>& r) {
    r.Field("pausePanel", &Gameplay_UI::pausePanel);
    r.Field("levelCompletePanel", &Gameplay_UI::levelCompletePanel);
    r.Field("gameCompletePanel", &Gameplay_UI::gameCompletePanel);
    r.Field("levelFailPanel", &Gameplay_UI::levelFailPanel);
    r.Field("loadingPanel", &Gameplay_UI::loadingPanel);
    r.Field("instructionPanel", &Gameplay_UI::instructionPanel);
    r.Field("pauseBtn", &Gameplay_UI::pauseBtn);
    r.Field("gameLevel", &Gameplay_UI::gameLevel);
    r.Field("levelTime", &Gameplay_UI::levelTime);
    r.Field("totalCoins", &Gameplay_UI::totalCoins);
    r.Field("totalKills", &Gameplay_UI::totalKills);
    r.Field("startInstruction", &Gameplay_UI::startInstruction);
    r.Field("loadProgressText", &Gameplay_UI::loadProgressText);
    r.Field("levelCompleteCoins", &Gameplay_UI::levelCompleteCoins);
    r.Field("levelFailedCoins", &Gameplay_UI::levelFailedCoins);
    r.Field("gameCompleteCoins", &Gameplay_UI::gameCompleteCoins);
    r.Field("loadingBarFill", &Gameplay_UI::loadingBarFill);
}

void Describe(engine::RecordBuilder<Gameplay_Level_Props>& r) {
    r.Field("gameLevel", &Gameplay_Level_Props::gameLevel);
    r.Field("spawnPoint", &Gameplay_Level_Props::spawnPoint);
    r.Field("isEvent", &Gameplay_Level_Props::isEvent);
    r.Field("winReward", &Gameplay_Level_Props::winReward);
    r.Field("loseReward", &Gameplay_Level_Props::loseReward);
    r.Field("isKillingIncluded", &Gameplay_Level_Props::isKillingIncluded);
    r.Field("targetsToKill", &Gameplay_Level_Props::targetsToKill);
    r.Field("perKillReward", &Gameplay_Level_Props::perKillReward);
    r.Field("isObjecttiveIncluded", &Gameplay_Level_Props::isObjecttiveIncluded);
    r.Field("totalObjectives", &Gameplay_Level_Props::totalObjectives);
    r.Field("perObjectiveReward", &Gameplay_Level_Props::perObjectiveReward);
    r.Field("isTimeBased", &Gameplay_Level_Props::isTimeBased);
    r.Field("timeInSeconds", &Gameplay_Level_Props::timeInSeconds);
    r.Field("timeReward", &Gameplay_Level_Props::timeReward);
    r.Field("failOnTimeUp", &Gameplay_Level_Props::failOnTimeUp);
    r.Field("showInstruction", &Gameplay_Level_Props::showInstruction);
    r.Field("levelInstruction", &Gameplay_Level_Props::levelInstruction);
}

void Describe(engine::RecordBuilder<Gameplay_PlayerProps>& r) {
    r.Field("player", &Gameplay_PlayerProps::player);
    r.Field("playerControls", &Gameplay_PlayerProps::playerControls);
    r.Field("playerCamera", &Gameplay_PlayerProps::playerCamera);
    r.Field("playerTextures", &Gameplay_PlayerProps::playerTextures);
}

// timer_ and failed_ are not registered: they are run-time state of the current play, kept by the
// routines and by the revive and skip answers.
STYLEDUEL_COMPONENT(Tarn_GameController) {
    t.Field("soundProps", &Tarn_GameController::soundProps);
    t.Field("gameplay_UI", &Tarn_GameController::gameplay_UI);
    t.Field("playerProps", &Tarn_GameController::playerProps);
    t.Field("gameplay_Level_Props", &Tarn_GameController::gameplay_Level_Props);
    t.Field("isDebug", &Tarn_GameController::isDebug);
    t.Field("playLevel", &Tarn_GameController::playLevel);
    t.Field("currentPlayer", &Tarn_GameController::currentPlayer);
    t.Field("currentTexture", &Tarn_GameController::currentTexture);
    t.Field("PreviousScene", &Tarn_GameController::PreviousScene);
    t.Field("NextScene", &Tarn_GameController::NextScene);
    t.Field("GameWinDelay", &Tarn_GameController::GameWinDelay);
    t.Field("GameLooseDelay", &Tarn_GameController::GameLooseDelay);
    t.Field("SequenceID", &Tarn_GameController::SequenceID);
    t.Field("totalMinutes", &Tarn_GameController::totalMinutes);
    t.Field("totalSeconds", &Tarn_GameController::totalSeconds);
    t.Field("levelTime", &Tarn_GameController::levelTime);
    t.Field("_Minutes", &Tarn_GameController::_Minutes);
    t.Field("_Seconds", &Tarn_GameController::_Seconds);
    t.Field("_Zero", &Tarn_GameController::_Zero);
    t.Field("_Colon", &Tarn_GameController::_Colon);
    t.Field("timerPaused", &Tarn_GameController::timerPaused);
    t.Field("currentLevel", &Tarn_GameController::currentLevel);
    t.Field("totalReward", &Tarn_GameController::totalReward);
    t.Field("reviveSeconds", &Tarn_GameController::reviveSeconds);
    t.Field("onShowAds", &Tarn_GameController::onShowAds);
    t.Method("StartPlaying", &Tarn_GameController::StartPlaying);
    t.Method("LevelComplete", &Tarn_GameController::LevelComplete);
    t.Method("LevelFailed", &Tarn_GameController::LevelFailed);
    t.Method("DoubleYourReward", &Tarn_GameController::DoubleYourReward);
    t.Method("PauseGame", &Tarn_GameController::PauseGame);
    t.Method("ResumeGame", &Tarn_GameController::ResumeGame);
    t.Method("RetryLevel", &Tarn_GameController::RetryLevel);
    t.Method("NextLevel", &Tarn_GameController::NextLevel);
    t.Method("MainMenu", &Tarn_GameController::MainMenu);
    t.Method("CheckLevelStatus", &Tarn_GameController::CheckLevelStatus);
    t.Method("RevivePlayer", &Tarn_GameController::RevivePlayer);
    t.Method("SkipLevel", &Tarn_GameController::SkipLevel);
    t.Method("TakeTime", &Tarn_GameController::TakeTime);
}

namespace {
// Levels are counted from 0 in code and from 1 in event names: level 0 with "started" gives
// "gameplay_1_started". The string_view is turned into a string because the two have no common
// operator+.
std::string LevelEvent(std::int32_t level, std::string_view what) {
    return "gameplay_" + std::to_string(level + 1) + "_" + std::string(what);
}

// One UTF-8 character starting at `at` (a lead byte and its continuation bytes).
std::size_t CharLength(const std::string& text, std::size_t at) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80. Starting at 1
    // means the result is at least one byte, so the typing loop moves forward even on malformed
    // text. A two-byte character such as "é" gives 2.
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}
}  // namespace

// The pointer leads into the vector itself, so writes through it change the record for the rest of
// the scene; LevelFailed relies on that. It is valid only while gameplay_Level_Props is not
// resized.
Gameplay_Level_Props* Tarn_GameController::CurrentLevelProps() {
    if (currentLevel < 0 || currentLevel >= static_cast<std::int32_t>(gameplay_Level_Props.size())) return nullptr;
    return &gameplay_Level_Props[static_cast<std::size_t>(currentLevel)];
}

Gameplay_PlayerProps* Tarn_GameController::CurrentPlayerProps() {
    if (currentPlayer < 0 || currentPlayer >= static_cast<std::int32_t>(playerProps.size())) return nullptr;
    return &playerProps[static_cast<std::size_t>(currentPlayer)];
}

// Scans from the back because the events follow the levels: with three levels and two events it
// passes indices 4 and 3 and returns 2.
std::int32_t Tarn_GameController::LastLevelIndex() const {
    for (auto i = static_cast<std::int32_t>(gameplay_Level_Props.size()) - 1; i >= 0; --i)
        if (!gameplay_Level_Props[static_cast<std::size_t>(i)].isEvent) return i;
    return -1;
}

bool Tarn_GameController::IsLastLevel() const { return currentLevel == LastLevelIndex(); }

bool Tarn_GameController::PlayingEvent() {
    const Gameplay_Level_Props* level = CurrentLevelProps();
    return level && level->isEvent;
}

void Tarn_GameController::Start() {
    // A previous play can have ended with time stopped or sound paused, as the result panels and
    // PauseGame do, so both are put back before anything else runs.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    flow::GameManager& game = flow::GameManager::Instance();
    game.totalKills = 0;
    game.objectivesAchieved = 0;
    game.stopPlaying = false;
    game.showStats = false;
    levels::Show(gameplay_UI.pauseBtn, false);
    // The save has to be loaded before ShowCoins and GamePlaySettings below read the balance and
    // the sound switches.
    flow::GameManager::LoadSaveOnce();
    // The debug fields count from 1 and GameManager from 0, so playLevel 3 selects index 2. The
    // choices are written to GameManager rather than kept here because SetMaterials reads the
    // texture from there.
    if (isDebug) {
        game.selectedLevel = playLevel - 1;
        game.selectedPlayer = currentPlayer - 1;
        game.selectedTexture = currentTexture - 1;
    }
    currentLevel = game.selectedLevel;
    currentPlayer = game.selectedPlayer;
    // A choice beyond this scene's records (a save or a debug setting from another build) plays the
    // nearest one rather than none.
    const auto levelCount = static_cast<std::int32_t>(gameplay_Level_Props.size());
    // With ten records, index 12 becomes 9 and -1 becomes 0. selectedLevel is corrected too, since
    // UnlockNextLevel and NextLevel count from it and not from currentLevel. Without any records
    // the index stays as it came and CurrentLevelProps returns null.
    if (levelCount > 0 && (currentLevel < 0 || currentLevel >= levelCount)) {
        engine::Log("Tarn_GameController: level " + std::to_string(currentLevel + 1) + " does not exist, playing the nearest");
        currentLevel = std::clamp(currentLevel, 0, levelCount - 1);
        game.selectedLevel = currentLevel;
    }
    const auto playerCount = static_cast<std::int32_t>(playerProps.size());
    if (playerCount > 0 && (currentPlayer < 0 || currentPlayer >= playerCount)) currentPlayer = 0;
    // An event shows its own number among the events, under the word "Event".
    const std::int32_t shownNumber = PlayingEvent() ? currentLevel - LastLevelIndex() : currentLevel + 1;
    levels::SetLabel(gameplay_UI.gameLevel, std::to_string(shownNumber));
    if (PlayingEvent())
        if (engine::SceneObject* plate = levels::ParentOf(gameplay_UI.gameLevel))
            if (engine::SceneObject* word = plate->Child("Label"))
                if (auto* text = word->FindComponent<ui::Text>()) text->SetText("Event");
    ShowCoins();
    if (Gameplay_Level_Props* level = CurrentLevelProps()) {
        // The clock is filled before SetTime draws it and before a countdown can start: 90 seconds
        // become 1 minute and 30 seconds.
        totalMinutes = level->timeInSeconds / 60;
        totalSeconds = level->timeInSeconds % 60;
        SetTime();
        // Every level starts with its character and controls in place, also behind an instruction or
        // before a countdown: the set-up runs first, and the instruction's stopped time holds the play.
        SetInitialProps();
        // The countdown is not started behind an instruction, since it runs on real time and would
        // go on while the player reads. StartPlaying starts it when the panel is dismissed.
        if (level->showInstruction) StartRoutine(ShowStartInstruction());
        else if (level->isTimeBased) timer_ = StartRoutine(TimeManager());
        if (!level->isTimeBased)
            if (engine::SceneObject* plate = levels::ParentOf(gameplay_UI.levelTime)) plate->SetShown(false);
    }
    GamePlaySettings();
    levels::ReportEvent(LevelEvent(currentLevel, "started"), "started");
}

void Tarn_GameController::GamePlaySettings() {
    const core::SaveData& save = core::SaveData::Instance();
    if (!save.isMusic) levels::DisableSound(soundProps.bgMusic);
    if (!save.isSound)
        for (const auto* sound : {&soundProps.countDownSFX, &soundProps.defaultBtnSFX, &soundProps.gameCompleteSFX,
                                  &soundProps.loseSFX, &soundProps.winSFX})
            levels::DisableSound(*sound);
}

// Keeps the chosen level and character and destroys the others, so another choice needs the scene
// to be loaded again, which is what retry and next level do.
void Tarn_GameController::SetInitialProps() {
    levels::Show(gameplay_UI.pauseBtn, true);
    for (std::size_t i = 0; i < gameplay_Level_Props.size(); ++i) {
        const auto& level = gameplay_Level_Props[i].gameLevel;
        if (!level) continue;
        if (static_cast<std::int32_t>(i) == currentLevel) level->SetShown(true);
        else engine::World::Get().Destroy(level.get());
    }
    const Gameplay_Level_Props* level = CurrentLevelProps();
    for (std::size_t i = 0; i < playerProps.size(); ++i) {
        Gameplay_PlayerProps& props = playerProps[i];
        if (static_cast<std::int32_t>(i) != currentPlayer) {
            if (props.player) engine::World::Get().Destroy(props.player.get());
            continue;
        }
        // The camera object and the camera component on or below it are switched on separately,
        // since either one may be off in the scene.
        if (props.playerCamera) {
            props.playerCamera->SetShown(true);
            if (auto* camera = props.playerCamera->FindComponentBelow<engine::Camera2D>(true)) camera->SetEnabled(true);
        }
        levels::Show(props.playerControls, true);
        if (props.player) {
            // The character is moved to the spawn point before it is shown, so it does not appear
            // at its old place first. Without a spawn point it keeps its position from the scene.
            if (level && level->spawnPoint) {
                props.player->SetPosition(level->spawnPoint->position());
                props.player->SetEulerAngles(level->spawnPoint->eulerAngles());
            }
            props.player->SetShown(true);
            if (!props.playerTextures.empty()) SetMaterials();
        }
    }
}

void Tarn_GameController::SetMaterials() {
    Gameplay_PlayerProps* props = CurrentPlayerProps();
    const std::int32_t texture = flow::GameManager::Instance().selectedTexture;
    // A texture index outside this character's list leaves the character with the look it has in
    // the scene. The lists can differ in length between characters, so the check is made against
    // the current one.
    if (!props || texture < 0 || texture >= static_cast<std::int32_t>(props->playerTextures.size())) return;
    core::Helper::SetTextures(props->player.get(), props->playerTextures[static_cast<std::size_t>(texture)]);
}

// Redraws the clock from the two counters. Code that changes them calls this afterwards, both for
// the label and for the borrow below.
void Tarn_GameController::SetTime() {
    // Borrows a minute as 60 seconds, so that the countdown can simply take one off totalSeconds.
    // 2:00 is held as 1 minute and 60 seconds, and the next tick makes it 1 and 59. Without the
    // borrow the seconds would go below zero while totalMinutes stayed above it, and TimeManager
    // would not stop at zero.
    if (totalSeconds == 0 && totalMinutes >= 1) {
        --totalMinutes;
        totalSeconds = 60;
    }
    // The label is built from the sum, not from the counters, so the borrowed form never shows: 1
    // minute and 60 seconds are 120, drawn as "02 : 00" with the default _Zero and _Colon.
    const std::int32_t remaining = totalMinutes * 60 + totalSeconds;
    auto half = [this](std::int32_t value) { return (value <= 9 ? _Zero : std::string()) + std::to_string(value); };
    _Minutes = half(remaining / 60);
    _Seconds = half(remaining % 60);
    levelTime = _Minutes + _Colon + _Seconds;
    levels::SetLabel(gameplay_UI.levelTime, levelTime);
}

engine::Routine Tarn_GameController::ShowStartInstruction() {
    // Game time stands still until StartPlaying sets it going again, so the typing below has to
    // measure and wait in real time.
    engine::Time::SetTimeScale(0);
    levels::Show(gameplay_UI.instructionPanel, true);
    levels::SetLabel(gameplay_UI.startInstruction, "");
    const Gameplay_Level_Props* level = CurrentLevelProps();
    const std::string text = level ? level->levelInstruction : std::string();
    // One character per 0.01 s of real time from the start, the first at once: a frame longer than that
    // types every character that fell due in it.
    const double start = engine::Time::realSeconds();
    std::size_t at = 0, typed = 0;
    while (at < text.size()) {
        // After 0.033 s this gives 3 + 1 = 4 characters due. The small addend keeps a quotient
        // that lands just under a whole number from losing a character to truncation.
        const auto due = static_cast<std::size_t>((engine::Time::realSeconds() - start) / 0.01 + 1e-6) + 1;
        // typed counts characters while at counts bytes, so the cut made by substr falls between
        // characters and not inside one.
        for (; at < text.size() && typed < due; ++typed) at += CharLength(text, at);
        levels::SetLabel(gameplay_UI.startInstruction, text.substr(0, at));
        co_await engine::WaitRealSeconds{0.01f};
    }
}

// Ends the instruction: time runs again, and a timed level gets its countdown only now. On an
// untimed level nothing more is started.
void Tarn_GameController::StartPlaying() {
    engine::Time::SetTimeScale(1);
    levels::Show(gameplay_UI.instructionPanel, false);
    const Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level || !level->isTimeBased) return;
    if (timer_) StopRoutine(timer_);  // a second press does not start a second clock
    timer_ = StartRoutine(TimeManager());
}

// Takes one second off the clock per real second, so a time scale of 0 does not hold it;
// timerPaused does. The loop also ends when showStats is set, which marks that a result is already
// decided.
engine::Routine Tarn_GameController::TimeManager() {
    flow::GameManager& game = flow::GameManager::Instance();
    while ((totalMinutes > 0 || totalSeconds > 0) && !game.showStats) {
        co_await engine::WaitRealSeconds{1};
        // A tick that ends during a pause is dropped whole, so nothing is deducted and the wait
        // begins anew.
        if (timerPaused) continue;
        levels::PlaySound(soundProps.countDownSFX);
        --totalSeconds;
        SetTime();
    }
    // A result shown during the last tick (a level won in its final second) is not also a time-up failure.
    if (totalMinutes > 0 || totalSeconds > 0 || game.showStats) co_return;
    const Gameplay_Level_Props* level = CurrentLevelProps();
    if (level && level->failOnTimeUp) {
        // showStats is set before LevelFailed so that the result counts as decided from here on.
        // RevivePlayer clears it again.
        game.showStats = true;
        LevelFailed();
    }
}

void Tarn_GameController::ShowControls(bool shown) {
    if (Gameplay_PlayerProps* props = CurrentPlayerProps()) levels::Show(props->playerControls, shown);
}

// The label follows the balance only when this is called, so coins paid at the end of a level
// appear on it together with the result panel.
void Tarn_GameController::ShowCoins() { levels::SetLabel(gameplay_UI.totalCoins, std::to_string(core::SaveData::Instance().Coins)); }

// Stars, win reward and unlock are changed in memory first; the save inside CalculateRewardAmount
// then writes them together with the bonus. A step moved below that call would miss this write.
void Tarn_GameController::LevelComplete() {
    ShowControls(false);
    KeepStars();
    if (Gameplay_Level_Props* level = CurrentLevelProps()) {
        core::SaveData& save = core::SaveData::Instance();
        save.Coins = core::coins::Add(save.Coins, level->winReward);
        totalReward = core::coins::Add(totalReward, level->winReward);
    }
    // The next level opens in the same write as the coins, not after the win delay: a kill or a quit
    // in between keeps both.
    UnlockNextLevel();
    CalculateRewardAmount();
    StartRoutine(LevelCompleteAction());
}

// Pays the bonus for the time left, kills and objectives, for a win and a failure alike. It reads
// the clock at the moment of the call, so it must run before anything changes the remaining time.
void Tarn_GameController::CalculateRewardAmount() {
    const Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level) return;
    const flow::GameManager& game = flow::GameManager::Instance();
    const levels::LevelBonus bonus =
        levels::CalculateBonus(*level, totalMinutes * 60 + totalSeconds, game.totalKills, game.objectivesAchieved);
    core::SaveData& save = core::SaveData::Instance();
    save.Coins = core::coins::Add(save.Coins, bonus.paid);
    // totalReward gathers what DoubleYourReward pays a second time: a win reward of 100 and a
    // bonus of 50 make it 150.
    totalReward = core::coins::Add(totalReward, bonus.paid);
    const std::string shown = levels::RewardLabel(*level, bonus);
    // Both completion panels get the text, since which of them appears is decided later, in
    // LevelCompleteAction.
    levels::SetLabel(gameplay_UI.levelCompleteCoins, shown);
    levels::SetLabel(gameplay_UI.gameCompleteCoins, shown);
    core::Tarn_SaveLoad::SaveProgress();
}

// The level's best stars so far stay on its button; the save that follows keeps them.
void Tarn_GameController::KeepStars() {
    const Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level) return;
    const std::int32_t stars =
        levels::LevelStars(*level, remainingSeconds(), flow::GameManager::Instance().objectivesAchieved);
    levels::KeepBestStars(core::SaveData::Instance().LevelStars, currentLevel, stars);
}

// Replaying an older level opens nothing. With LevelsUnlocked at 3, completing index 2 gives 2 + 1
// == 3 and raises it to 4, while completing index 0 gives 1 and leaves it. Events and the last
// level never raise it.
void Tarn_GameController::UnlockNextLevel() {
    core::SaveData& save = core::SaveData::Instance();
    // Completing the highest unlocked level opens the next one.
    if (!IsLastLevel() && !PlayingEvent() && flow::GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked)
        ++save.LevelsUnlocked;
}

engine::Routine Tarn_GameController::LevelCompleteAction() {
    // This wait runs in game time, so time may be stopped only after it. Pausing during the delay
    // holds the panel back as well.
    co_await engine::WaitSeconds{GameWinDelay};
    levels::StopSound(soundProps.bgMusic);
    levels::PlaySound(soundProps.winSFX);
    if (IsLastLevel()) {
        ShowGameComplete();
    } else {
        levels::Show(gameplay_UI.levelCompletePanel, true);
        levels::ReportEvent(LevelEvent(currentLevel, "completed"), "started");
    }
    ShowCoins();
    engine::Time::SetTimeScale(0);
    ShowAds(SequenceID);
}

void Tarn_GameController::ShowGameComplete() {
    levels::Show(gameplay_UI.gameCompletePanel, true);
    levels::ReportEvent("gameplay_completed", "started");
}

void Tarn_GameController::LevelFailed() {
    // The bonus is worked out before the rates below are set to zero; in the other order it would
    // be computed from the zeroed rates.
    CalculateRewardAmount();
    if (Gameplay_Level_Props* level = CurrentLevelProps()) {
        core::SaveData& save = core::SaveData::Instance();
        save.Coins = core::coins::Add(save.Coins, level->loseReward);
        core::Tarn_SaveLoad::SaveProgress();  // kept at once, like every other change of the balance
        // The play can go on after a revive. With the rates gone from this scene's record, time,
        // kills and objectives already paid for are not paid again by a later result. Loading the
        // scene again brings the original values back.
        level->timeReward = 0;
        level->perKillReward = 0;
        level->perObjectiveReward = 0;
    }
    ShowControls(false);
    StartRoutine(LevelFailedAction());
}

engine::Routine Tarn_GameController::LevelFailedAction() {
    co_await engine::WaitSeconds{GameLooseDelay};
    levels::StopSound(soundProps.bgMusic);
    levels::PlaySound(soundProps.loseSFX);
    levels::Show(gameplay_UI.levelFailPanel, true);
    // Set only once the panel is up, so a revive or skip that comes during the delay is ignored.
    failed_ = true;
    ShowCoins();
    engine::Time::SetTimeScale(0);
    ShowAds(SequenceID);
    levels::ReportEvent(LevelEvent(currentLevel, "failed"), "completed");
}

// The id plays no part here: a win and a failure fire the same listeners.
void Tarn_GameController::ShowAds(std::int32_t) { onShowAds.Fire(); }

// The balance already holds totalReward from the end of the level, so adding it once more doubles
// it.
void Tarn_GameController::DoubleYourReward() {
    core::SaveData& save = core::SaveData::Instance();
    save.Coins = core::coins::Add(save.Coins, totalReward);
    core::Tarn_SaveLoad::SaveProgress();
    ShowCoins();
    // Widened to 64 bits before doubling, since twice a large 32-bit total could overflow.
    levels::SetLabel(gameplay_UI.levelCompleteCoins, std::to_string(2 * static_cast<std::int64_t>(totalReward)));
}

void Tarn_GameController::PauseGame() {
    // Stopping game time alone would not stop the countdown, which waits in real seconds.
    timerPaused = true;
    engine::Time::SetTimeScale(0);
    engine::SoundOutput::SetPause(true);
    levels::Show(gameplay_UI.pausePanel, true);
}

void Tarn_GameController::ResumeGame() {
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    levels::Show(gameplay_UI.pausePanel, false);
    timerPaused = false;
}

void Tarn_GameController::RevivePlayer() {
    if (!failed_) return;
    // Cleared at once, so one failure panel is answered by one revive or one skip, not both.
    failed_ = false;
    levels::Show(gameplay_UI.levelFailPanel, false);
    flow::GameManager& game = flow::GameManager::Instance();
    game.showStats = false;
    game.stopPlaying = false;
    // Neither part can lower the sum below zero. A level that ran out of time comes back with
    // reviveSeconds alone: 0 + 20 gives 0 minutes and 20 seconds.
    const std::int32_t remaining = std::max(0, totalMinutes * 60 + totalSeconds) + std::max(0, reviveSeconds);
    totalMinutes = remaining / 60;
    totalSeconds = remaining % 60;
    SetTime();
    engine::Time::SetTimeScale(1);
    ShowControls(true);
    // LevelFailedAction stopped the music, so it has to be started again.
    levels::PlaySound(soundProps.bgMusic);
    const Gameplay_Level_Props* level = CurrentLevelProps();
    if (level && level->isTimeBased) {
        // The countdown may have ended at time-up or may still be waiting in a tick. Stopping it
        // first keeps two clocks from running on the same counters.
        if (timer_) StopRoutine(timer_);
        timer_ = StartRoutine(TimeManager());
    }
}

// A skipped level ends as if it were done: the next level opens, and the last one ends the game.
void Tarn_GameController::SkipLevel() {
    if (!failed_) return;
    failed_ = false;
    if (IsLastLevel()) {
        levels::Show(gameplay_UI.levelFailPanel, false);
        // The panel shows what the level paid: a skipped level was not won, so no win reward.
        const Gameplay_Level_Props* level = CurrentLevelProps();
        // LevelFailed adds loseReward to the balance but not to totalReward, so it is added here
        // for the label only. A bonus of 30 and a loseReward of 10 show 40.
        const std::int32_t paid = core::coins::Add(totalReward, level ? level->loseReward : 0);
        levels::SetLabel(gameplay_UI.gameCompleteCoins, std::to_string(paid));
        ShowGameComplete();
        return;
    }
    // The unlock must come before NextLevel, which advances selectedLevel, the value that
    // UnlockNextLevel compares.
    UnlockNextLevel();
    core::Tarn_SaveLoad::SaveProgress();
    NextLevel();
}

void Tarn_GameController::TakeTime(std::int32_t seconds) {
    // A negative argument counts as 0, so this cannot add time, and a penalty larger than the time
    // left stops at zero. With 70 seconds left, taking 15 leaves 55: 0 minutes and 55 seconds.
    const std::int32_t remaining = std::max(0, remainingSeconds() - std::max(0, seconds));
    totalMinutes = remaining / 60;
    totalSeconds = remaining % 60;
    SetTime();
}

void Tarn_GameController::Leave(std::string_view event, std::string scene) {
    levels::Show(gameplay_UI.loadingPanel, true);
    levels::ReportEvent(event, "completed");
    StartRoutine(LoadScene(std::move(scene)));
}

// selectedLevel is left alone, so Start picks the same level again after the reload.
void Tarn_GameController::RetryLevel() { Leave("gameplay_to_replay_level", engine::SceneManager::ActiveScene()); }

void Tarn_GameController::NextLevel() {
    // After an event the player picks what comes next on the level selection.
    if (PlayingEvent()) return Leave("gameplay_to_next_level", std::string(SceneName(PreviousScene)));
    flow::GameManager& game = flow::GameManager::Instance();
    // Stops at the last level, so the selection never runs on into the events: with ten levels,
    // index 9 stays 9.
    if (game.selectedLevel < LastLevelIndex()) ++game.selectedLevel;
    Leave("gameplay_to_next_level", std::string(SceneName(NextScene)));
}

void Tarn_GameController::MainMenu() { Leave("gameplay_to_main_menu", std::string(SceneName(PreviousScene))); }

// The name is taken by value because the routine goes on after Leave has returned, and needs its
// own copy across the waits.
engine::Routine Tarn_GameController::LoadScene(std::string levelName) {
    for (const auto* panel : {&gameplay_UI.pausePanel, &gameplay_UI.levelCompletePanel, &gameplay_UI.levelFailPanel,
                              &gameplay_UI.gameCompletePanel})
        levels::Show(*panel, false);
    // Real time is used because a result panel or a pause may have left game time stopped, and a
    // game-time wait would then not end.
    co_await engine::WaitRealSeconds{1};
    const auto load = engine::SceneManager::LoadSceneInBackground(levelName);
    while (!load->complete) {
        levels::SetLabel(gameplay_UI.loadProgressText, levels::LoadProgressLabel(load->progress));
        // The bar is drawn full as soon as the progress counts as finished, even if the load is
        // not yet complete.
        if (gameplay_UI.loadingBarFill)
            gameplay_UI.loadingBarFill->fillLevel = levels::LoadLooksFinished(load->progress) ? 1.0f : load->progress;
        co_await engine::NextFrame{};
    }
}

}  // namespace levels

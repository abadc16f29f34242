// The level gameplay screen: keeps the level and the character the previous screens chose, optionally
// types out a start instruction, runs the level's countdown and ends the level with a completion or a
// failure - coins by the reward formula, the next level unlocked, the matching panel with retry, next
// level, main menu and a doubled reward. The level's own logic reports back through LevelComplete and
// LevelFailed and counts GameManager.totalKills and objectivesAchieved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/offer_rewards.h"
#include "engine/asset_ref.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/listeners.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/scenes.h"

namespace levels {

struct GamePlay_Sounds {
    engine::Handle<engine::SoundPlayer> bgMusic, defaultBtnSFX, winSFX, loseSFX, gameCompleteSFX, countDownSFX;
};
void Describe(engine::RecordBuilder<GamePlay_Sounds>& r);

struct Gameplay_UI {
    engine::Handle<engine::SceneObject> pausePanel;
    engine::Handle<engine::SceneObject> levelCompletePanel;  // a level other than the last completed
    engine::Handle<engine::SceneObject> gameCompletePanel;   // the last level completed
    engine::Handle<engine::SceneObject> levelFailPanel;
    engine::Handle<engine::SceneObject> loadingPanel;
    engine::Handle<engine::SceneObject> instructionPanel;
    engine::Handle<engine::SceneObject> pauseBtn;            // hidden until the level is set up
    engine::Handle<ui::Text> gameLevel;                      // 1-based level number
    engine::Handle<ui::Text> levelTime;                      // countdown; its parent hides on untimed levels
    engine::Handle<ui::Text> totalCoins;
    engine::Handle<ui::Text> totalKills;                     // written by the level logic
    engine::Handle<ui::Text> startInstruction;
    engine::Handle<ui::Text> loadProgressText;
    engine::Handle<ui::Text> levelCompleteCoins;
    engine::Handle<ui::Text> levelFailedCoins;
    engine::Handle<ui::Text> gameCompleteCoins;
    engine::Handle<ui::Image> loadingBarFill;
};
void Describe(engine::RecordBuilder<Gameplay_UI>& r);

// One level, in level order (index 0 is level 1); our game's events follow the levels.
struct Gameplay_Level_Props {
    engine::Handle<engine::SceneObject> gameLevel;
    engine::Handle<engine::SceneObject> spawnPoint;  // where the character stands
    bool isEvent = false;                             // an event of the special page, played on its own
    std::int32_t winReward = 0;
    std::int32_t loseReward = 0;
    bool isKillingIncluded = false;
    std::int32_t targetsToKill = 0;                   // for the level logic
    std::int32_t perKillReward = 0;
    bool isObjecttiveIncluded = false;
    std::int32_t totalObjectives = 0;                 // for the level logic
    std::int32_t perObjectiveReward = 0;
    bool isTimeBased = false;
    std::int32_t timeInSeconds = 0;
    std::int32_t timeReward = 0;                      // coins for the time left, at full time
    bool failOnTimeUp = false;
    bool showInstruction = false;
    std::string levelInstruction;
};
void Describe(engine::RecordBuilder<Gameplay_Level_Props>& r);

// One character, in character order.
struct Gameplay_PlayerProps {
    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::SceneObject> playerControls;  // optional
    engine::Handle<engine::SceneObject> playerCamera;    // optional
    std::vector<engine::Sprite> playerTextures;          // body textures, by GameManager.selectedTexture
};
void Describe(engine::RecordBuilder<Gameplay_PlayerProps>& r);

class Tarn_GameController : public engine::Component, public ads::OfferRewards {
public:
    GamePlay_Sounds soundProps;
    Gameplay_UI gameplay_UI;
    std::vector<Gameplay_PlayerProps> playerProps;
    std::vector<Gameplay_Level_Props> gameplay_Level_Props;
    bool isDebug = false;              // take level, character and texture from the three fields below
    std::int32_t playLevel = 0;        // 1-based
    std::int32_t currentPlayer = 0;    // 1-based debug character; after start-up the character index
    std::int32_t currentTexture = 0;   // 1-based
    flow::Scenes PreviousScene = flow::Scenes::MySplashScreen;
    flow::Scenes NextScene = flow::Scenes::MySplashScreen;
    float GameWinDelay = 0;            // game seconds before the completion panel
    float GameLooseDelay = 0;          // game seconds before the failure panel
    std::int32_t SequenceID = 3;
    std::int32_t totalMinutes = 0, totalSeconds = 0;
    std::string levelTime;
    std::string _Minutes, _Seconds;
    std::string _Zero = "0";
    std::string _Colon = " : ";
    bool timerPaused = false;
    std::int32_t currentLevel = 0;
    std::int32_t totalReward = 0;      // coins this level has paid so far
    // Our game: seconds a revive gives back, and what the ad hook calls when a result panel shows.
    std::int32_t reviveSeconds = 20;
    engine::Listeners onShowAds;

    void Start() override;

    void StartPlaying();
    void LevelComplete();
    void LevelFailed();
    void DoubleYourReward() override;
    void PauseGame();
    void ResumeGame();
    void RetryLevel();
    void NextLevel();
    void MainMenu();
    void CheckLevelStatus() {}
    // Our game's answers to the revive and skip offers of a failed level.
    void RevivePlayer() override;
    void SkipLevel() override;
    // Takes seconds off the countdown (a penalty of the level's own logic); the clock shows it at once and
    // a countdown taken to zero ends as time running out does.
    void TakeTime(std::int32_t seconds);
    std::int32_t remainingSeconds() const { return totalMinutes * 60 + totalSeconds; }

    // The level being played, or null when there are no level records.
    Gameplay_Level_Props* CurrentLevelProps();
    Gameplay_PlayerProps* CurrentPlayerProps();
    // Whether this is the last of the levels (not an event): completing it completes the game.
    bool IsLastLevel() const;
    // Whether the failure panel is up (what a revive or a skip answers).
    bool failed() const { return failed_; }

private:
    void GamePlaySettings();
    void SetInitialProps();
    void SetMaterials();
    void SetTime();
    void CalculateRewardAmount();
    void ShowAds(std::int32_t id);
    void ShowCoins();
    void ShowControls(bool shown);
    void UnlockNextLevel();
    void ShowGameComplete();
    void KeepStars();
    std::int32_t LastLevelIndex() const;   // of the last record that is not an event; -1 without one
    bool PlayingEvent();
    void Leave(std::string_view event, std::string scene);
    engine::Routine ShowStartInstruction();
    engine::Routine TimeManager();
    engine::Routine LevelCompleteAction();
    engine::Routine LevelFailedAction();
    engine::Routine LoadScene(std::string levelName);

    engine::RoutineId timer_ = 0;
    bool failed_ = false;
};

}  // namespace levels

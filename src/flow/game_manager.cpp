#include "flow/game_manager.h"

#include "core/save_load.h"
#include "flow/audio_settings.h"

GameManager& GameManager::Instance() {
    static GameManager held;
    return held;
}

void GameManager::LoadSaveOnce() {
    GameManager& game = Instance();
    if (game.Initialized) return;
    game.Initialized = true;
    Tarn_SaveLoad::LoadProgress();
    ApplyAudioSettings();
}

/*
 * Holds the one in-memory game state and, on the first LoadSaveOnce call, loads the save and then
 * applies its sound switches.
 */
#include "flow/game_manager.h"

#include "core/save_load.h"
#include "flow/audio_settings.h"

namespace flow {

GameManager& GameManager::Instance() {
    static GameManager held;
    return held;
}

void GameManager::LoadSaveOnce() {
    GameManager& game = Instance();
    if (game.Initialized) return;
    // Set before loading, so a nested call returns at once.
    game.Initialized = true;
    core::Tarn_SaveLoad::LoadProgress();
    ApplyAudioSettings();
}

}  // namespace flow

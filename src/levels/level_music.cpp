/*
 * Stops the carried-over player at Start and restarts it in OnDestroy, with heldBack_ linking the
 * two calls.
 */
#include "levels/level_music.h"

#include "engine/audio/sound_player.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "flow/bg_sound_controller.h"

namespace levels {

STYLEDUEL_COMPONENT(LevelMusic) {}

namespace {
engine::SoundPlayer* CarriedMusic() {
    flow::BgSoundController* carrier = flow::BgSoundController::Instance();
    return carrier ? carrier->sceneObject().FindComponent<engine::SoundPlayer>() : nullptr;
}
}  // namespace

void LevelMusic::Start() {
    if (engine::SoundPlayer* music = CarriedMusic(); music && music->isPlaying()) {
        music->Stop();
        heldBack_ = true;
    }
}

void LevelMusic::OnDestroy() {
    // A player that was already silent at Start leaves heldBack_ false, so closing the level does
    // not start it.
    if (engine::SoundPlayer* music = CarriedMusic(); heldBack_ && music && music->isLive()) music->Play();
}

}  // namespace levels

#include "levels/level_music.h"

#include "flow/bg_sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

STYLEDUEL_COMPONENT(LevelMusic) {}

namespace {
engine::AudioSource* CarriedMusic() {
    BgSoundController* carrier = BgSoundController::Instance();
    return carrier ? carrier->sceneObject().GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void LevelMusic::Start() {
    if (engine::AudioSource* music = CarriedMusic(); music && music->isPlaying()) {
        music->Stop();
        heldBack_ = true;
    }
}

void LevelMusic::OnDestroy() {
    if (engine::AudioSource* music = CarriedMusic(); heldBack_ && music && music->isActiveAndEnabled()) music->Play();
}

#include "flow/bg_sound_controller.h"

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

STYLEDUEL_COMPONENT(BgSoundController) {}

BgSoundController* BgSoundController::Instance() { return instance.get(); }

void BgSoundController::OnCreate() {
    if (instance && instance.get() != this) {
        engine::World::Get().Destroy(&sceneObject());
        return;
    }
    instance = this;
    engine::World::Get().KeepAcrossLoads(&sceneObject());
}

/*
 * A static handle decides which carrier stays: OnCreate claims it when empty, and destroys the
 * newcomer's scene object when another live carrier holds it.
 */
#include "flow/bg_sound_controller.h"

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace flow {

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

}  // namespace flow

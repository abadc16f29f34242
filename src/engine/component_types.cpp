// Calls the list of every engine folder that defines component types.
#include "engine/component_types.h"

namespace ui {
void RegisterUiComponentTypes();
}  // namespace ui

namespace engine {

void RegisterAudioComponentTypes();
void RegisterCameraComponentTypes();
void RegisterMaterialsComponentTypes();
void RegisterParticlesComponentTypes();
void RegisterPhysicsComponentTypes();

void RegisterEngineComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterAudioComponentTypes();
    RegisterCameraComponentTypes();
    RegisterMaterialsComponentTypes();
    RegisterParticlesComponentTypes();
    RegisterPhysicsComponentTypes();
    ::ui::RegisterUiComponentTypes();
}

}  // namespace engine

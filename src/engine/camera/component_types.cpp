// Every component type of the 2D camera and its sprites, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace engine {

void RegisterCameraComponentTypes() {
    STYLEDUEL_REGISTER(Camera2D);
    STYLEDUEL_REGISTER(WorldSprite);
}

}  // namespace engine

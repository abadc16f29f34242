// Every component type of sound, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace engine {

void RegisterAudioComponentTypes() {
    STYLEDUEL_REGISTER(SoundOutput);
    STYLEDUEL_REGISTER(SoundPlayer);
}

}  // namespace engine

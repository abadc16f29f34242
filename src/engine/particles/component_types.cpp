// Every component type of particles, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace engine {

void RegisterParticlesComponentTypes() {
    STYLEDUEL_REGISTER(ParticleSystem);
}

}  // namespace engine

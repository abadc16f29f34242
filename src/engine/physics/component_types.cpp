// Every component type of 2D physics, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace engine {

void RegisterPhysicsComponentTypes() {
    STYLEDUEL_REGISTER(CollisionBox);
}

}  // namespace engine

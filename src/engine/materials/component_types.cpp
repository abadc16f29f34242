// Every component type of materials, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace engine {

void RegisterMaterialsComponentTypes() {
    STYLEDUEL_REGISTER(MeshRenderer);
    STYLEDUEL_REGISTER(SkinnedMeshRenderer);
}

}  // namespace engine

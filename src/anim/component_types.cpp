// Every component type of the animation helpers, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace anim {

void RegisterAnimComponentTypes() {
    STYLEDUEL_REGISTER(MRS_Manager);
    STYLEDUEL_REGISTER(ObjectRotator);
    STYLEDUEL_REGISTER(particleAttractorMove);
    STYLEDUEL_REGISTER(RotateCircle);
    STYLEDUEL_REGISTER(ScalePingPong);
    STYLEDUEL_REGISTER(ScrollerManager);
    STYLEDUEL_REGISTER(UIAnimationsManager);
}

}  // namespace anim

// Every component type of the level challenges, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace levels {

void RegisterLevelsComponentTypes() {
    STYLEDUEL_REGISTER(BoutiqueClient);
    STYLEDUEL_REGISTER(BoutiqueLevel);
    STYLEDUEL_REGISTER(ChosenPortrait);
    STYLEDUEL_REGISTER(Drag);
    STYLEDUEL_REGISTER(MyEnemySpawner);
    STYLEDUEL_REGISTER(Tarn_GameController);
    STYLEDUEL_REGISTER(GameTutorial);
    STYLEDUEL_REGISTER(LevelMusic);
    STYLEDUEL_REGISTER(Tarn_LevelSelection);
}

}  // namespace levels

// Every component type of the menus and the start-up flow, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace flow {

void RegisterFlowComponentTypes() {
    STYLEDUEL_REGISTER(AudioSwitch);
    STYLEDUEL_REGISTER(BackPanel);
    STYLEDUEL_REGISTER(BackNavigation);
    STYLEDUEL_REGISTER(BgSoundController);
    STYLEDUEL_REGISTER(CharacterLooks);
    STYLEDUEL_REGISTER(Tarn_ConsentScript);
    STYLEDUEL_REGISTER(Tarn_MainMenu);
    STYLEDUEL_REGISTER(ModeSelection);
    STYLEDUEL_REGISTER(PaidUnlock);
    STYLEDUEL_REGISTER(Tarn_PlayerSelection);
    STYLEDUEL_REGISTER(PurchaseRestore);
    STYLEDUEL_REGISTER(SceneLink);
    STYLEDUEL_REGISTER(Tarn_SplashScreen);
}

}  // namespace flow

#include "levels/chosen_portrait.h"

#include "flow/game_manager.h"
#include "platform/engine/registry.h"

STYLEDUEL_COMPONENT(ChosenPortrait) {
    t.Field("image", &ChosenPortrait::image);
    t.Field("portraits", &ChosenPortrait::portraits);
}

void ChosenPortrait::Start() {
    const auto chosen = static_cast<std::size_t>(GameManager::Instance().selectedPlayer);
    if (!image || portraits.empty()) return;
    image->sprite = portraits[chosen < portraits.size() ? chosen : 0];
}

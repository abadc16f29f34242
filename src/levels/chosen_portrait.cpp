/*
 * Sets an image and a caption once at the start from the selected character's index, each on its
 * own.
 */
#include "levels/chosen_portrait.h"

#include "engine/registry.h"
#include "flow/game_manager.h"

namespace levels {

STYLEDUEL_COMPONENT(ChosenPortrait) {
    t.Field("image", &ChosenPortrait::image);
    t.Field("portraits", &ChosenPortrait::portraits);
    t.Field("caption", &ChosenPortrait::caption);
    t.Field("captions", &ChosenPortrait::captions);
}

void ChosenPortrait::Start() {
    // A character this build does not list shows the first one.
    const auto chosen = static_cast<std::size_t>(flow::GameManager::Instance().selectedPlayer);
    // Each list is checked against its own length, so a short caption list does not affect the
    // portrait. A negative index turns into a huge one in the cast and also ends at entry 0.
    if (image && !portraits.empty()) image->sprite = portraits[chosen < portraits.size() ? chosen : 0];
    if (caption && !captions.empty()) caption->SetText(captions[chosen < captions.size() ? chosen : 0]);
}

}  // namespace levels

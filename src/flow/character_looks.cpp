/*
 * Dresses one girl object from a list of looks and shows the matching mark. With followChosen set,
 * Start does both for GameManager's selectedPlayer; otherwise it leaves them to callers of Show
 * and Mark.
 */
#include "flow/character_looks.h"

#include "flow/game_manager.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace flow {

STYLEDUEL_COMPONENT(CharacterLooks) {
    t.Field("looks", &CharacterLooks::looks);
    t.Field("girl", &CharacterLooks::girl);
    t.Field("marks", &CharacterLooks::marks);
    t.Field("followChosen", &CharacterLooks::followChosen);
    t.Method("Show", &CharacterLooks::Show);
    t.Method("Mark", &CharacterLooks::Mark);
}

void CharacterLooks::Start() {
    if (!followChosen) return;
    const std::int32_t chosen = GameManager::Instance().selectedPlayer;
    Show(chosen);
    Mark(chosen);
}

void CharacterLooks::Show(std::int32_t character) {
    if (looks.empty() || !girl) return;
    const bool listed = character >= 0 && character < static_cast<std::int32_t>(looks.size());
    // With 3 looks, 2 stays 2 while 3 or -1 becomes 0; the empty list has already returned, so the
    // index is valid.
    shown_ = listed ? character : 0;
    dressing::Dress(*girl, looks[static_cast<std::size_t>(shown_)]);
}

void CharacterLooks::Mark(std::int32_t character) {
    // Unlike Show there is no fallback: an index outside the list hides every mark.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->SetShown(static_cast<std::int32_t>(i) == character);
}

}  // namespace flow

// CharacterLooks: each playable character's look, in character order, and a girl dressed in one of them -
// the large preview of character selection (with a mark on the card of the chosen character) or the
// boutique's stylist, who comes dressed as the character the player chose (GameManager.selectedPlayer).
#pragma once

#include <cstdint>
#include <vector>

#include "flow/girl_look.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace flow {

class CharacterLooks : public engine::Component {
public:
    std::vector<GirlLook> looks;                        // by character
    engine::Handle<engine::SceneObject> girl;           // her layers (see girl_look.h)
    std::vector<engine::Handle<engine::SceneObject>> marks;  // optional, by character: shown on the chosen one
    bool followChosen = true;                           // at start: dressed as, and marking, the chosen character

    void Start() override;
    // Dresses the girl as that character (an index this list lacks: the first look).
    void Show(std::int32_t character);
    // Shows that character's mark and hides the others.
    void Mark(std::int32_t character);

    std::int32_t shown() const { return shown_; }

private:
    std::int32_t shown_ = -1;
};

}  // namespace flow

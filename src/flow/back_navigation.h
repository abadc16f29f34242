// Back (Escape on a keyboard, a phone's back button; the driver's {"cmd":"back"}) on the game's screens:
// a press closes the panel on top - the BackPanel enabled last that is still open - and with no panel open
// it does what the screen's BackNavigation says: go back one screen, or ask before quitting on the main
// menu. While one of the navigation's `waitWhileActive` views shows (a loading bar), back does nothing.
//
//   {"name": "NotEnoughPanel", "components": [{"type": "BackPanel"}], ...}
//   {"name": "Back", "components": [{"type": "BackNavigation", "onBack": [{"target": {"ref": "menu"},
//     "component": "ModeSelection", "method": "BackBtn"}], "waitWhileActive": [{"ref": "loading"}]}]}
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/listeners.h"

namespace engine {
class SceneObject;
}

namespace flow {

// A panel that back closes (hides its object).
class BackPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

// What back does on this screen when no panel is open.
class BackNavigation : public engine::Component {
public:
    engine::Listeners onBack;
    std::vector<engine::Handle<engine::SceneObject>> waitWhileActive;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Only the navigation enabled last answers a press.
    void OnPress();
    int listener_ = 0;
};

}  // namespace flow

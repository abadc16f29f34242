// The main menu's "Restore purchases": asks the store for every product the player's account bought
// before (after a reset of the progress, or on a new device with the same account) and says how it went.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace flow {

class PurchaseRestore : public engine::Component {
public:
    engine::Handle<engine::SceneObject> messagePanel;
    engine::Handle<ui::Text> message;

    void Restore();
};

}  // namespace flow

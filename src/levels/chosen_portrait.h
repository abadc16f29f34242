// ChosenPortrait: shows the portrait of the character the player chose on character selection
// (GameManager.selectedPlayer) in an image, from a list of portraits in character order.
#pragma once

#include <vector>

#include "platform/engine/asset_ref.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"

class ChosenPortrait : public engine::Component {
public:
    engine::Handle<ui::Image> image;
    std::vector<engine::Sprite> portraits;

    void Start() override;
};

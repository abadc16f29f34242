// ChosenPortrait: shows the portrait of the character the player chose on character selection
// (GameManager.selectedPlayer) in an image, and a caption naming her, from lists in character order.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset_ref.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChosenPortrait : public engine::Component {
public:
    engine::Handle<ui::Image> image;
    std::vector<engine::Sprite> portraits;
    engine::Handle<ui::Text> caption;        // optional
    std::vector<std::string> captions;

    void Start() override;
};

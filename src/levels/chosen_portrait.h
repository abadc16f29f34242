// ChosenPortrait: shows the portrait of the character the player chose on character selection
// (GameManager.selectedPlayer) in an image, and a caption naming her, from lists in character order.
#pragma once

#include <string>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace levels {

class ChosenPortrait : public engine::Component {
public:
    engine::Handle<ui::Image> image;
    std::vector<engine::Sprite> portraits;
    engine::Handle<ui::Text> caption;        // optional
    std::vector<std::string> captions;

    void Start() override;
};

}  // namespace levels

// ItemInfo: the view of one entry button of a choice list - background, icon, the button itself, the
// row of rank stars and the video and coin badges with the price. The owner of the list fills it; the
// widget itself only shows rank stars. Every view may be missing in a scene and is then skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace catalogue {

struct Item_UI {
    std::vector<engine::Handle<engine::SceneObject>> cardStars;  // first star first
    engine::Handle<ui::Image> btnBG;    // tinted to mark the selected entry (style modes)
    engine::Handle<ui::Image> itemIcon;
    engine::Handle<ui::Button> itemBtn;
    engine::Handle<engine::SceneObject> videoBtn;  // badge of an entry unlocked by a video
    engine::Handle<engine::SceneObject> coinSlot;  // badge of an entry unlocked by coins
    engine::Handle<ui::Text> unlockCoins;         // the price inside the coin badge
};
void Describe(engine::RecordBuilder<Item_UI>& r);

class ItemInfo : public engine::Component {
public:
    Item_UI item_UI;
    std::int32_t cardRank = 1;  // the rank last shown

    void SetRank(int _Rank);
};

}  // namespace catalogue

// ItemListPreview: a stand-alone owner of one choice list, for looking at the list widgets outside a
// game screen (the widget showcase). It applies the shared list rules - ranks, badges, selection tint
// and the unlock order on a tap - against a balance of its own and never touches the save record; a
// video unlock counts as watched at once since no ads run there.
#pragma once

#include <cstdint>

#include "catalogue/item_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace catalogue {

class ItemListPreview : public engine::Component {
public:
    engine::Handle<ItemList> list;
    int selectedIndex = 0;
    engine::Color selectedColor{1, 0.7f, 0.85f, 1};
    std::int32_t balance = 1000;
    engine::Handle<ui::Text> balanceText;

    void Start() override;
    // What a tap on entry `index` does, as on a game screen.
    void OnEntryTap(int index);
    void Refresh();
};

}  // namespace catalogue

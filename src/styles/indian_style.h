// IndianStyle: the controller of the Indian-style scene - eight categories (hair, earrings, necklace,
// the long dress and the shared crown, eye shade, purse and shoes) and one garment, the long dress,
// which alone completes the outfit. Opening a category is silent; the opponent's accumulator starts at 1
// as in the fashion mode.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "styles/style_mode.h"

namespace styles {

class IndianStyle : public StyleMode {
public:
    enum class SelectedItem : std::int32_t { None, Hairs, Earrings, Neckless, LongDress, Crown, Shade, Purse, Shoes };
    friend constexpr std::array<std::string_view, 9> EnumNames(SelectedItem) {
        return {"None", "Hairs", "Earrings", "Neckless", "LongDress", "Crown", "Shade", "Purse", "Shoes"};
    }

    IndianStyleUI indianStyleUI;
    std::vector<engine::Sprite> girlHairs, earRings, girlNeckless, longDress, headCrowns, eyeShades, handPurseIcons,
        handPurses, barbieShoes;

    engine::Handle<catalogue::ItemList> hairsList, earringsList, necklessList, longDressList, crownList, shadeList, purseList,
        shoesList;

    std::int32_t hairsRank = 0, crownRank = 0, neckLessRank = 0, shadeRank = 0, purseRank = 0, shoesRank = 0,
                 earingsRank = 0, longDressRank = 0;
    bool longDressDone = false;
    SelectedItem selectedItem = SelectedItem::None;

    IndianStyle();

protected:
    int SelectedValue() const override { return static_cast<int>(selectedItem); }
    void SetSelectedValue(int value) override { selectedItem = static_cast<SelectedItem>(value); }
};

}  // namespace styles

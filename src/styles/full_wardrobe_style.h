// FullWardrobeStyle: the thirteen-category wardrobe that the fashion and red-carpet modes share - hair,
// earrings, necklace, long dress, short dress, long and short jeans, and the six shared accessories -
// with its sprite arrays, lists, rank fields and garment flags. The two modes differ only in their
// holder's name, their save lists for the seven own categories, and their rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "styles/style_mode.h"

namespace styles {

class FullWardrobeStyle : public StyleMode {
public:
    enum class SelectedItem : std::int32_t {
        None, Hairs, Earrings, Neckless, LongDress, ShortDress, LongJeans, ShortJeans,
        Crown, Shade, Glasses, Purse, Shoes, Pet,
    };
    friend constexpr std::array<std::string_view, 14> EnumNames(SelectedItem) {
        return {"None",      "Hairs",      "Earrings", "Neckless", "LongDress", "ShortDress", "LongJeans",
                "ShortJeans", "Crown",     "Shade",    "Glasses",  "Purse",     "Shoes",      "Pet"};
    }

    std::vector<engine::Sprite> girlHairs, earRings, girlNeckless, longDress, shortDress, longJeans, shortJeans,
        headCrowns, eyeShades, eyeGlasses, handPurseIcons, handPurses, barbieShoes, cutePets;

    engine::Handle<catalogue::ItemList> hairsList, earringsList, necklessList, longDressList, shortDressList, longJeansList,
        shortJeansList, crownList, shadeList, glassesList, purseList, shoesList, petList;

    std::int32_t hairsRank = 0, crownRank = 0, neckLessRank = 0, shadeRank = 0, glassesRank = 0, purseRank = 0,
                 shoesRank = 0, petRank = 0, earingsRank = 0, longDressRank = 0, longJeansRank = 0,
                 shortDressRank = 0, shortJeansRank = 0;

    bool shortDressDone = false, shortJeansDone = false, longDressDone = false, longJeansDone = false;
    SelectedItem selectedItem = SelectedItem::None;

protected:
    // The save lists of the seven categories of the mode itself, in table order (hair first).
    using OwnSaveLists = std::array<SaveListOf, 7>;
    // Binds the table to `ui`, a holder member of the mode, from the mode's constructor body.
    void BindWardrobe(FullWardrobeUI& ui, const ModeRules& rules, const OwnSaveLists& saveLists);
    // The seven own save lists of a mode's record in SaveData (fashionStyleItems, redCarpetStyleItems).
    template <auto Record>
    static OwnSaveLists OwnSaveListsOf() {
        using Items = std::remove_cvref_t<decltype(*(std::declval<core::SaveData&>().*Record))>;
        return {&SaveListAt<Record, &Items::hairsUnlocked>,      &SaveListAt<Record, &Items::earringsUnlocked>,
                &SaveListAt<Record, &Items::necklessUnlocked>,   &SaveListAt<Record, &Items::longDressUnlocked>,
                &SaveListAt<Record, &Items::shortDressUnlocked>, &SaveListAt<Record, &Items::longJeansUnlocked>,
                &SaveListAt<Record, &Items::shortJeansUnlocked>};
    }

    int SelectedValue() const override { return static_cast<int>(selectedItem); }
    void SetSelectedValue(int value) override { selectedItem = static_cast<SelectedItem>(value); }
};

// The category value order the full wardrobe's opponent is dressed in.
extern const std::array<int, 13> kFullWardrobeOpponentOrder;

// Registration of everything after the mode's sounds, holder and commonItems, in the field order of its
// scenes: sprites, scene settings, lists, selectedIndex, ranks, scores, garment flags, flow state,
// selectedItem, the gate; then the operations.
template <class T>
void DescribeWardrobe(engine::TypeBuilder<T>& t) {
    using SelectedItem = FullWardrobeStyle::SelectedItem;
    using Sprites = std::vector<engine::Sprite>;
    using List = engine::Handle<catalogue::ItemList>;
    t.template Field<Sprites>("girlHairs", &T::girlHairs);
    t.template Field<Sprites>("earRings", &T::earRings);
    t.template Field<Sprites>("girlNeckless", &T::girlNeckless);
    t.template Field<Sprites>("longDress", &T::longDress);
    t.template Field<Sprites>("shortDress", &T::shortDress);
    t.template Field<Sprites>("longJeans", &T::longJeans);
    t.template Field<Sprites>("shortJeans", &T::shortJeans);
    t.template Field<Sprites>("headCrowns", &T::headCrowns);
    t.template Field<Sprites>("eyeShades", &T::eyeShades);
    t.template Field<Sprites>("eyeGlasses", &T::eyeGlasses);
    t.template Field<Sprites>("handPurseIcons", &T::handPurseIcons);
    t.template Field<Sprites>("handPurses", &T::handPurses);
    t.template Field<Sprites>("barbieShoes", &T::barbieShoes);
    t.template Field<Sprites>("cutePets", &T::cutePets);
    DescribeSceneSettings(t);
    t.template Field<List>("hairsList", &T::hairsList);
    t.template Field<List>("earringsList", &T::earringsList);
    t.template Field<List>("necklessList", &T::necklessList);
    t.template Field<List>("longDressList", &T::longDressList);
    t.template Field<List>("shortDressList", &T::shortDressList);
    t.template Field<List>("longJeansList", &T::longJeansList);
    t.template Field<List>("shortJeansList", &T::shortJeansList);
    t.template Field<List>("crownList", &T::crownList);
    t.template Field<List>("shadeList", &T::shadeList);
    t.template Field<List>("glassesList", &T::glassesList);
    t.template Field<List>("purseList", &T::purseList);
    t.template Field<List>("shoesList", &T::shoesList);
    t.template Field<List>("petList", &T::petList);
    DescribeSelectedIndex(t);
    t.template Field<std::int32_t>("hairsRank", &T::hairsRank);
    t.template Field<std::int32_t>("crownRank", &T::crownRank);
    t.template Field<std::int32_t>("neckLessRank", &T::neckLessRank);
    t.template Field<std::int32_t>("shadeRank", &T::shadeRank);
    t.template Field<std::int32_t>("glassesRank", &T::glassesRank);
    t.template Field<std::int32_t>("purseRank", &T::purseRank);
    t.template Field<std::int32_t>("shoesRank", &T::shoesRank);
    t.template Field<std::int32_t>("petRank", &T::petRank);
    t.template Field<std::int32_t>("earingsRank", &T::earingsRank);
    t.template Field<std::int32_t>("longDressRank", &T::longDressRank);
    t.template Field<std::int32_t>("longJeansRank", &T::longJeansRank);
    t.template Field<std::int32_t>("shortDressRank", &T::shortDressRank);
    t.template Field<std::int32_t>("shortJeansRank", &T::shortJeansRank);
    DescribeScores(t);
    t.template Field<bool>("shortDressDone", &T::shortDressDone);
    t.template Field<bool>("shortJeansDone", &T::shortJeansDone);
    t.template Field<bool>("longDressDone", &T::longDressDone);
    t.template Field<bool>("longJeansDone", &T::longJeansDone);
    DescribeFlowState(t);
    t.template Field<SelectedItem>("selectedItem", &T::selectedItem);
    DescribeGate(t);
    DescribeOperations(t);
}

}  // namespace styles

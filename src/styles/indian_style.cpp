// The Indian mode's category table, rules and registration.
#include "styles/indian_style.h"

#include "engine/registry.h"

namespace styles {

namespace {
using Item = IndianStyle::SelectedItem;
constexpr int V(Item item) { return static_cast<int>(item); }
// Looks the name up by the category's numeric value, so this mode's `EnumNames` must list its
// names in enum order.
constexpr std::string_view N(Item item) { return EnumNames(Item{})[static_cast<std::size_t>(item)]; }

// Lists each of this mode's eight categories once, accessories first and the long dress last. The
// entries are category values, so reordering the rows in the constructor does not affect them.
constexpr std::array<int, 8> kOpponentOrder = {V(Item::Crown), V(Item::Shade),    V(Item::Purse),    V(Item::Shoes),
                                               V(Item::Hairs), V(Item::Earrings), V(Item::Neckless), V(Item::LongDress)};

// `LongDressOnly` makes `PutOn` leave the other garments alone and `OutfitComplete` ask for
// nothing but the long dress. There is no pet row, so `petPastSpritesSkipsAdCheck` is left at its
// default.
const ModeRules kRules{.startedLabel = "IndianStyle:Started",
                       .completedLabel = "IndianStyle:Completed",
                       .adSceneName = "Indian Style",
                       .clickSoundOnOpen = false,
                       .garments = Garments::LongDressOnly,
                       .undressOpponentGarments = false,
                       .opponentOrder = kOpponentOrder,
                       .rankStart = 1};

// Takes a pointer to a list member of the mode's own record and yields the matching accessor,
// chosen at compile time.
template <auto List>
constexpr SaveListOf Own = &SaveListAt<&core::SaveData::indianStyleItems, List>;
// The same for the shared accessories: these are the `commonItems` lists the full wardrobe also
// uses, so both work on one set of crown, shade, purse and shoe lists.
template <auto List>
constexpr SaveListOf Common = &SaveListAt<&core::SaveData::commonItems, List>;
}  // namespace

// The rows hold addresses of this object's own members, so they are built in the constructor body,
// once those members exist. The button numbers are the ones the full wardrobe gives the same
// categories, which leaves gaps: 1, 6, 11, 12 and 13 belong to categories this mode does not have.
// The purse row is the only one with separate icon and worn sprites.
IndianStyle::IndianStyle() {
    using enum View;
    IndianStyleUI& ui = indianStyleUI;
    CommonItemUI& c = commonItems;
    // value, name, category button, view, slot, scroller, list, save list, icons, worn, player, opponent, rank
    std::vector<CategoryRow> rows = {
        {V(Item::Hairs), N(Item::Hairs), 8, CloseUp, Slot::Accessory, &ui.hairScroller, &hairsList,
         Own<&core::IndianStyleItems::hairsUnlocked>, &girlHairs, &girlHairs, &ui.girlHairs, &ui.opponentGirlHairs,
         &hairsRank},
        {V(Item::Earrings), N(Item::Earrings), 5, CloseUp, Slot::Accessory, &ui.earringsScroller, &earringsList,
         Own<&core::IndianStyleItems::earringsUnlocked>, &earRings, &earRings, &ui.girlEarrings, &ui.opponentGirlEarrings,
         &earingsRank},
        {V(Item::Neckless), N(Item::Neckless), 7, CloseUp, Slot::Accessory, &ui.necklessScroller, &necklessList,
         Own<&core::IndianStyleItems::necklessUnlocked>, &girlNeckless, &girlNeckless, &ui.girlNeckless,
         &ui.opponentGirlNeckless, &neckLessRank},
        {V(Item::LongDress), N(Item::LongDress), 2, WholeFigure, Slot::LongDress, &ui.longDressScroller,
         &longDressList, Own<&core::IndianStyleItems::longDressUnlocked>, &longDress, &longDress, &ui.longDress,
         &ui.opponentLongDress, &longDressRank},
        {V(Item::Crown), N(Item::Crown), 4, CloseUp, Slot::Accessory, &c.crownScroller, &crownList,
         Common<&core::CommonItems::crownUnlocked>, &headCrowns, &headCrowns, &c.girlCrown, &c.opponentGirlCrown,
         &crownRank},
        {V(Item::Shade), N(Item::Shade), 3, CloseUp, Slot::Accessory, &c.shadeScroller, &shadeList,
         Common<&core::CommonItems::eyeShadesUnlocked>, &eyeShades, &eyeShades, &c.eyeShade, &c.opponentEyeShade,
         &shadeRank},
        {V(Item::Purse), N(Item::Purse), 9, WholeFigure, Slot::Accessory, &c.purseScroller, &purseList,
         Common<&core::CommonItems::purseUnlocked>, &handPurseIcons, &handPurses, &c.girlPurse, &c.opponentGirlPurse,
         &purseRank},
        {V(Item::Shoes), N(Item::Shoes), 10, WholeFigure, Slot::Accessory, &c.shoesScroller, &shoesList,
         Common<&core::CommonItems::shoesUnlocked>, &barbieShoes, &barbieShoes, &c.girlShoes, &c.opponentGirlShoes,
         &shoesRank},
    };
    // Only the long dress has a done flag in this mode, so it is named explicitly and the other
    // three flags keep their defaults. `rows` is moved from here and must not be read afterwards.
    Bind(std::move(rows), kRules, {.longDressDone = &longDressDone}, ui);
}

// Registers the fields in the same sequence as `DescribeWardrobe`, minus the categories this mode
// lacks. It is written out by hand because that template refers to members such as `shortDress`
// and `petList`, which would not compile for this class.
STYLEDUEL_COMPONENT(IndianStyle) {
    using T = IndianStyle;
    DescribeSounds(t);
    t.Field("indianStyleUI", &T::indianStyleUI);
    DescribeCommonItems(t);
    t.Field("girlHairs", &T::girlHairs).Field("earRings", &T::earRings).Field("girlNeckless", &T::girlNeckless);
    t.Field("longDress", &T::longDress).Field("headCrowns", &T::headCrowns).Field("eyeShades", &T::eyeShades);
    t.Field("handPurseIcons", &T::handPurseIcons).Field("handPurses", &T::handPurses);
    t.Field("barbieShoes", &T::barbieShoes);
    DescribeSceneSettings(t);
    t.Field("hairsList", &T::hairsList).Field("earringsList", &T::earringsList);
    t.Field("necklessList", &T::necklessList).Field("longDressList", &T::longDressList);
    t.Field("crownList", &T::crownList).Field("shadeList", &T::shadeList);
    t.Field("purseList", &T::purseList).Field("shoesList", &T::shoesList);
    DescribeSelectedIndex(t);
    // The ranks follow their own order, crown second and long dress last, rather than the order of
    // the lists above. Names such as `neckLessRank` and `earingsRank` are registered exactly as
    // spelled, so the string and the member should change together or not at all.
    t.Field("hairsRank", &T::hairsRank).Field("crownRank", &T::crownRank).Field("neckLessRank", &T::neckLessRank);
    t.Field("shadeRank", &T::shadeRank).Field("purseRank", &T::purseRank).Field("shoesRank", &T::shoesRank);
    t.Field("earingsRank", &T::earingsRank).Field("longDressRank", &T::longDressRank);
    DescribeScores(t);
    t.Field("longDressDone", &T::longDressDone);
    DescribeFlowState(t);
    t.Field("selectedItem", &T::selectedItem);
    DescribeGate(t);
    DescribeOperations(t);
}

}  // namespace styles

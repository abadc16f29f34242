// The full wardrobe's category table.
#include "styles/full_wardrobe_style.h"

namespace styles {

namespace {
using Item = FullWardrobeStyle::SelectedItem;
constexpr int V(Item item) { return static_cast<int>(item); }
// The `Item{}` argument only selects the `EnumNames` overload. The category's value is the index,
// so the names must stay in enum order: LongDress is 4 and picks the fifth entry, "LongDress". The
// view points into a string literal, so it outlives the temporary array.
constexpr std::string_view N(Item item) { return EnumNames(Item{})[static_cast<std::size_t>(item)]; }

// Each of these six names a list under `commonItems`, not under a mode's own record, so every mode
// bound to this table works on the same accessory lists.
constexpr SaveListOf Crowns = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::crownUnlocked>;
constexpr SaveListOf Shades = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::eyeShadesUnlocked>;
constexpr SaveListOf Glasses = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::glassesUnlocked>;
constexpr SaveListOf Purses = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::purseUnlocked>;
constexpr SaveListOf Shoes = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::shoesUnlocked>;
constexpr SaveListOf Pets = &SaveListAt<&core::SaveData::commonItems, &core::CommonItems::petsUnlocked>;
}  // namespace

// Holds category values, not row positions or button numbers: 8 to 13 for the accessories, then 1,
// 2, 3, 4, 6, 5, 7. Each of the thirteen categories appears once and None is left out, so a new
// category needs an entry here as well as a row in the table.
const std::array<int, 13> kFullWardrobeOpponentOrder = {
    V(Item::Crown),    V(Item::Shade),     V(Item::Glasses),   V(Item::Purse),      V(Item::Shoes),
    V(Item::Pet),      V(Item::Hairs),     V(Item::Earrings),  V(Item::Neckless),   V(Item::LongDress),
    V(Item::LongJeans), V(Item::ShortDress), V(Item::ShortJeans)};

// Builds one row per category, in the order of the enum values. `own` is read by position, 0 for
// hair up to 6 for short jeans, which must match the order `OwnSaveListsOf` returns; a swap would
// still compile and tie a category to another one's unlocks. The purse is the one row whose icons
// and worn sprites are different arrays, and the pet row alone carries the extra ad-check flag
// from the rules.
void FullWardrobeStyle::BindWardrobe(FullWardrobeUI& ui, const ModeRules& rules, const OwnSaveLists& own) {
    using enum View;
    CommonItemUI& c = commonItems;
    // value, name, category button, view, slot, scroller, list, save list, icons, worn, player, opponent, rank
    std::vector<CategoryRow> rows = {
        {V(Item::Hairs), N(Item::Hairs), 8, CloseUp, Slot::Accessory, &ui.hairScroller, &hairsList, own[0],
         &girlHairs, &girlHairs, &ui.girlHairs, &ui.opponentGirlHairs, &hairsRank},
        {V(Item::Earrings), N(Item::Earrings), 5, CloseUp, Slot::Accessory, &ui.earringsScroller, &earringsList,
         own[1], &earRings, &earRings, &ui.girlEarrings, &ui.opponentGirlEarrings, &earingsRank},
        {V(Item::Neckless), N(Item::Neckless), 7, CloseUp, Slot::Accessory, &ui.necklessScroller, &necklessList,
         own[2], &girlNeckless, &girlNeckless, &ui.girlNeckless, &ui.opponentGirlNeckless, &neckLessRank},
        {V(Item::LongDress), N(Item::LongDress), 2, WholeFigure, Slot::LongDress, &ui.longDressScroller,
         &longDressList, own[3], &longDress, &longDress, &ui.longDress, &ui.opponentLongDress, &longDressRank},
        {V(Item::ShortDress), N(Item::ShortDress), 1, WholeFigure, Slot::ShortDress, &ui.shortDressScroller,
         &shortDressList, own[4], &shortDress, &shortDress, &ui.shortDress, &ui.opponentShortDress, &shortDressRank},
        {V(Item::LongJeans), N(Item::LongJeans), 11, WholeFigure, Slot::LongJeans, &ui.longJeansScroller,
         &longJeansList, own[5], &longJeans, &longJeans, &ui.longJeans, &ui.opponentLongJeans, &longJeansRank},
        {V(Item::ShortJeans), N(Item::ShortJeans), 12, WholeFigure, Slot::ShortJeans, &ui.shortJeansScroller,
         &shortJeansList, own[6], &shortJeans, &shortJeans, &ui.shortJeans, &ui.opponentShortJeans, &shortJeansRank},
        {V(Item::Crown), N(Item::Crown), 4, CloseUp, Slot::Accessory, &c.crownScroller, &crownList, Crowns,
         &headCrowns, &headCrowns, &c.girlCrown, &c.opponentGirlCrown, &crownRank},
        {V(Item::Shade), N(Item::Shade), 3, CloseUp, Slot::Accessory, &c.shadeScroller, &shadeList, Shades,
         &eyeShades, &eyeShades, &c.eyeShade, &c.opponentEyeShade, &shadeRank},
        {V(Item::Glasses), N(Item::Glasses), 6, CloseUp, Slot::Accessory, &c.glassesScroller, &glassesList, Glasses,
         &eyeGlasses, &eyeGlasses, &c.eyeGlasses, &c.opponentEyeGlasses, &glassesRank},
        {V(Item::Purse), N(Item::Purse), 9, WholeFigure, Slot::Accessory, &c.purseScroller, &purseList, Purses,
         &handPurseIcons, &handPurses, &c.girlPurse, &c.opponentGirlPurse, &purseRank},
        {V(Item::Shoes), N(Item::Shoes), 10, WholeFigure, Slot::Accessory, &c.shoesScroller, &shoesList, Shoes,
         &barbieShoes, &barbieShoes, &c.girlShoes, &c.opponentGirlShoes, &shoesRank},
        {V(Item::Pet), N(Item::Pet), 13, WholeFigure, Slot::Accessory, &c.petScroller, &petList, Pets, &cutePets,
         &cutePets, &c.cutePet, &c.opponentCutePet, &petRank, rules.petPastSpritesSkipsAdCheck},
    };
    // The flags go by position: long dress, short dress, long jeans, short jeans. That is not the
    // order the class declares them in, and since all four are bools the compiler would not notice
    // a mix-up.
    Bind(std::move(rows), rules, {&longDressDone, &shortDressDone, &longJeansDone, &shortJeansDone}, ui);
}

}  // namespace styles

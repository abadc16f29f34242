// Dressing in the three modes: which list and zoom each category button opens (every index, out of
// range too), the garment rules over every order of the four garments, and the Indian single garment.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "style_mode_fixture.h"
#include "support/case_name.h"

namespace {
using namespace style_fixture;

// Runs the category tests once per mode. They drive the controller either through SelectCategory
// directly, which also takes numbers no button has, or through Tap, which opens the category and
// fires the entry's click callback.
template <class Mode>
class Categories : public StyleModeTest<Mode> {};
TYPED_TEST_SUITE(Categories, AllModes, ModeNames);

// One button index and what pressing it has to do. closeUp counts only when opens is set; the rows
// that open nothing carry false there, and the test expects the replayed hair zoom for them
// instead.
struct OpenCase {
    int button;
    const char* opens;  // nullptr: no list opens
    bool closeUp;
};

// The category buttons of the full wardrobe and of the Indian wardrobe.
const std::vector<OpenCase> kFullWardrobeButtons = {
    {-1, nullptr, false},        {0, nullptr, false},          {1, "ShortDress", false}, {2, "LongDress", false},
    {3, "Shade", true},          {4, "Crown", true},           {5, "Earrings", true},    {6, "Glasses", true},
    {7, "Neckless", true},       {8, "Hairs", true},           {9, "Purse", false},      {10, "Shoes", false},
    {11, "LongJeans", false},    {12, "ShortJeans", false},    {13, "Pet", false},       {14, nullptr, false},
    {1000, nullptr, false}};
// Differs from the full wardrobe at 1, 6, 11, 12 and 13: those buttons open nothing here, while
// the shared categories keep the same numbers.
const std::vector<OpenCase> kIndianButtons = {
    {-1, nullptr, false},   {0, nullptr, false},      {1, nullptr, false},     {2, "LongDress", false},
    {3, "Shade", true},     {4, "Crown", true},       {5, "Earrings", true},   {6, nullptr, false},
    {7, "Neckless", true},  {8, "Hairs", true},       {9, "Purse", false},     {10, "Shoes", false},
    {11, nullptr, false},   {12, nullptr, false},     {13, nullptr, false},    {14, nullptr, false}};

// Before each button the controller is put in a known state that differs from the expected result,
// so a press that changes nothing cannot pass by leftovers of the case before.
TYPED_TEST(Categories, EachButtonOpensItsListAndZoomOthersOnlyResetAndReplay) {
    constexpr bool indian = std::is_same_v<TypeParam, styles::IndianStyle>;
    auto& mode = this->BuildAndBegin();
    const engine::Vec3 home{0, 0, 0}, down{0, -1500, 0};
    for (const OpenCase& c : indian ? kIndianButtons : kFullWardrobeButtons) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        // The last opening before it: the hair close-up, on the third entry.
        mode.SelectCategory(this->Row("Hairs").button);
        // Any index other than 0 will do: it makes the reset to 0 below visible.
        mode.selectedIndex = 2;
        // The two panels are set the opposite way round from what a press leaves, so both checks
        // need a real switch.
        this->Screen().itemCategoriesPanel->SetShown(true);
        this->Screen().selectionItemsPanel->SetShown(false);
        mode.zoomManager->SetEnabled(false);
        // Throws away the sounds logged by the preparing SelectCategory, so the last check sees
        // those of the tested press alone.
        this->Sounds();

        mode.SelectCategory(c.button);
        // A button that opens nothing also leaves the selected category alone, so it is still
        // Hairs from the preparation.
        const std::string expected = c.opens ? c.opens : "Hairs";
        EXPECT_EQ(EnumNames(typename TypeParam::SelectedItem{})[static_cast<int>(mode.selectedItem)], expected);
        // With opens null the condition is false for every row, so even the Hairs list opened just
        // before has to be hidden again.
        for (const CategoryRow& row : mode.Rows())
            EXPECT_EQ((*row.scroller)->isShown(), c.opens && row.name == c.opens) << row.name;
        EXPECT_TRUE(this->Screen().selectionItemsPanel->isShown());
        EXPECT_FALSE(this->Screen().itemCategoriesPanel->isShown());
        EXPECT_EQ(mode.selectedIndex, 0);
        // An index that opens nothing replays the last zoom: the hair close-up.
        const bool closeUp = c.opens ? c.closeUp : true;
        EXPECT_EQ(mode.zoomManager->movementProps.moveToPosition, closeUp ? down : home);
        EXPECT_EQ(mode.zoomManager->scaleProps.scaleTo, closeUp ? mode.scaleTo : mode.scaleFrom);
        EXPECT_TRUE(mode.zoomManager->enabled());
        EXPECT_EQ(mode.zoomManager->movementProps.moveNow, anim::StartFlag::yes);
        // The Indian mode opens categories silently; the other two play one click, also for an
        // index that opens nothing.
        EXPECT_EQ(this->Sounds(), indian ? std::vector<std::string>{} : std::vector<std::string>{"itemClickSFX"});
    }
}

// Checks the description of the click callback on the first, a middle and the last entry of the
// default ten. A callback that captured the wrong index would show up here as a different number
// in SelectItem(...).
TYPED_TEST(Categories, EveryEntryButtonSaysWhatItCalls) {
    auto& mode = this->BuildAndBegin();
    // Rebuilds the controller's class name from the test's mode name, since the callback describes
    // itself as, for example, "FashionStyle.SelectItem(3)".
    const std::string type = ModeNames::GetName<TypeParam>(0) == "Fashion" ? "FashionStyle"
                             : ModeNames::GetName<TypeParam>(0) == "Indian" ? "IndianStyle"
                                                                            : "RedCarpetStyle";
    for (const CategoryRow& row : mode.Rows())
        for (int i : {0, 3, 9})
            EXPECT_EQ((*row.list)->itemValues[i].itemInfo->item_UI.itemBtn->onClick.Describe(),
                      std::vector<std::string>{type + ".SelectItem(" + std::to_string(i) + ")"})
                << row.name;
}

// Leaves index 6 selected in one list, then opens another. Entry 0 of the new list must take the
// tint and its entry 6 must be white, so the old index may not leak into the new list.
TYPED_TEST(Categories, OpeningACategoryTintsItsFirstEntry) {
    auto& mode = this->BuildAndBegin();
    this->Tap("Shoes", 6);
    EXPECT_EQ(mode.selectedIndex, 6);
    mode.SelectCategory(this->Row("Crown").button);
    const auto& entries = this->List("Crown").itemValues;
    EXPECT_EQ(entries[0].itemInfo->item_UI.btnBG->color, mode.selectedColor);
    EXPECT_EQ(entries[6].itemInfo->item_UI.btnBG->color, (engine::Color{1, 1, 1, 1}));
}

// Putting an item on plays the head sparkles for the close-up categories and the body sparkles for the
// whole-figure ones, with the task sound either way.
TYPED_TEST(Categories, PuttingAnItemOnPlaysTheEffectOfItsView) {
    constexpr bool indian = std::is_same_v<TypeParam, styles::IndianStyle>;
    // The expected close-ups are written out here rather than read from the controller, so a
    // category moved to the wrong view fails the test.
    const std::vector<std::string> closeUps = indian
        ? std::vector<std::string>{"Hairs", "Earrings", "Neckless", "Crown", "Shade"}
        : std::vector<std::string>{"Hairs", "Earrings", "Neckless", "Crown", "Shade", "Glasses"};
    // Build without Begin, because the particle systems have to be assigned before the
    // controller's first frame.
    auto& mode = this->Build();
    auto particles = [](const char* name) {
        auto* system = World::Get().CreateObject(name)->AddComponent<engine::ParticleSystem>();
        system->playOnCreate = false;
        return system;
    };
    mode.zoomInTaskParticles = particles("HeadSparkles");
    mode.zoomOutTaskParticles = particles("BodySparkles");
    this->Begin();
    for (const CategoryRow& row : mode.Rows()) {
        const std::string name(row.name);
        SCOPED_TRACE(name);
        // Both systems are stopped before each tap; otherwise sparkles from the previous category
        // could still be playing and hide a wrong choice.
        mode.zoomInTaskParticles->Stop();
        mode.zoomOutTaskParticles->Stop();
        this->Tap(name, 2);
        const bool closeUp = std::ranges::find(closeUps, name) != closeUps.end();
        EXPECT_EQ(mode.zoomInTaskParticles->isPlaying(), closeUp);
        EXPECT_EQ(mode.zoomOutTaskParticles->isPlaying(), !closeUp);
    }
}

// --- garment rules of the full wardrobe ---------------------------------------------------------

template <class Mode>
class Garments : public StyleModeTest<Mode> {
protected:
    // The order matters: OutfitCase's shown and ranks arrays are indexed by position in this one.
    static constexpr std::array<const char*, 4> kGarments = {"LongDress", "ShortDress", "LongJeans", "ShortJeans"};
    // The outfit invariant: a long dress alone, or a short dress with exactly one pair of jeans; every
    // garment off has rank -1 and no image, every garment on has its image.
    void ExpectWholeOutfit() {
        // The rank decides whether a garment counts as on; the image, the done flags and the
        // complete button are then compared with it, so the records cannot drift apart.
        auto on = [&](const char* g) { return this->Rank(g) >= 0; };
        const bool dress = on("LongDress") && !on("ShortDress") && !on("LongJeans") && !on("ShortJeans");
        // On two bools != means exactly one, so both pairs of jeans together fail just as no jeans
        // do.
        const bool topAndJeans = !on("LongDress") && on("ShortDress") && (on("LongJeans") != on("ShortJeans"));
        EXPECT_TRUE(dress || topAndJeans);
        for (const char* g : kGarments) EXPECT_EQ(this->Wears(g), on(g)) << g;
        auto& m = *this->mode;
        EXPECT_EQ(m.longDressDone, on("LongDress"));
        EXPECT_EQ(m.shortDressDone, on("ShortDress"));
        EXPECT_EQ(m.longJeansDone, on("LongJeans"));
        EXPECT_EQ(m.shortJeansDone, on("ShortJeans"));
        EXPECT_TRUE(this->Screen().completeBtn->interactable);
    }
};
TYPED_TEST_SUITE(Garments, FullWardrobeModes, ModeNames);

// Goes through the 24 orders, four taps each, and checks the outfit after every tap, not just at
// the end. The scene is built once, so each later order starts from the outfit the previous one
// left; only the very first tap meets an undressed girl.
TYPED_TEST(Garments, EveryOrderOfTheFourGarmentsKeepsTheOutfitWhole) {
    this->BuildAndBegin();
    // Has to start sorted: next_permutation returns false on wrapping back to sorted order, so
    // another start would skip orders.
    std::array<int, 4> order = {0, 1, 2, 3};
    do {
        std::string trace;
        for (int g : order) {
            trace += std::string(this->kGarments[g]) + " ";
            SCOPED_TRACE(trace);
            this->Tap(this->kGarments[g], 4);
            EXPECT_EQ(this->Rank(this->kGarments[g]), 3) << "entry 4 of 10 ranks 3";
            this->ExpectWholeOutfit();
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// A sequence of taps on a freshly built scene and the outfit it must end in.
struct OutfitCase {
    std::string name;
    std::vector<std::pair<const char*, int>> taps;
    // Long dress, short dress, long jeans, short jeans: the entry shown on the girl (-1: taken off) and
    // the rank recorded.
    std::array<int, 4> shown;
    // With ten entries per list, two neighbours share a rank: index / 2 + 1 in whole numbers, so
    // entry 3 gives 2, entry 6 gives 4 and entry 9 gives 5. A garment put on by the rules is entry
    // 0 and so has rank 1; one that is off has -1.
    std::array<int, 4> ranks;
};

// The taps build on each other. In the second case short dress 6 first brings long jeans 0, the
// tap on long jeans 5 replaces them, and short jeans 4 then take them off while the top stays:
// shown {-1, 6, -1, 4}, ranks {-1, 4, -1, 3}.
const std::vector<OutfitCase> kOutfits = {
    {"ShortDressAlonePutsOnTheFirstLongJeans", {{"ShortDress", 3}}, {-1, 3, 0, -1}, {-1, 2, 1, -1}},
    {"ShortJeansAfterLongJeansDropTheLongJeansAndKeepTheTop",
     {{"ShortDress", 6}, {"LongJeans", 5}, {"ShortJeans", 4}}, {-1, 6, -1, 4}, {-1, 4, -1, 3}},
    {"LongDressAfterTopAndJeansDropsAllThree",
     {{"ShortDress", 0}, {"LongJeans", 2}, {"LongDress", 6}}, {6, -1, -1, -1}, {4, -1, -1, -1}},
    {"LongJeansAfterALongDressPutOnTheFirstShortDress",
     {{"LongDress", 6}, {"LongJeans", 2}}, {-1, 0, 2, -1}, {-1, 1, 2, -1}},
    {"ShortJeansAloneGetTheFirstShortDress", {{"ShortJeans", 9}}, {-1, 0, -1, 9}, {-1, 1, -1, 5}},
    {"ShortDressOverShortJeansKeepsThem", {{"ShortJeans", 1}, {"ShortDress", 8}}, {-1, 8, -1, 1}, {-1, 5, -1, 1}},
    {"LongDressThenShortDressTakesTheDressOff", {{"LongDress", 9}, {"ShortDress", 4}}, {-1, 4, 0, -1}, {-1, 3, 1, -1}},
};

// Derives from Garments to reuse kGarments and ExpectWholeOutfit under a suite name of its own.
template <class Mode>
class Outfits : public Garments<Mode> {};
TYPED_TEST_SUITE(Outfits, FullWardrobeModes, ModeNames);

TYPED_TEST(Outfits, TapsLeaveTheGarmentsTheRulesSay) {
    for (const OutfitCase& c : kOutfits) {
        SCOPED_TRACE(c.name);
        this->BuildAndBegin();
        for (auto [garment, index] : c.taps) this->Tap(garment, index);
        for (int g = 0; g < 4; ++g) {
            const char* garment = this->kGarments[g];
            EXPECT_EQ(this->Rank(garment), c.ranks[g]) << garment;
            EXPECT_EQ(this->Wears(garment), c.shown[g] >= 0) << garment;
            // The guard keeps -1 from being used as an index into the worn sprites.
            if (c.shown[g] >= 0) {
                EXPECT_EQ(this->PlayerImage(garment).sprite, (*this->Row(garment).worn)[c.shown[g]]) << garment;
            }
        }
        this->ExpectWholeOutfit();
        // Every case builds its own scene within this one test, so the current one is cleared
        // before the next build; TearDown resets only after the last.
        engine::Engine::Reset();
    }
}

TYPED_TEST(Garments, AccessoriesAloneLeaveTheCompleteButtonOff) {
    this->BuildAndBegin();
    EXPECT_FALSE(this->Screen().completeBtn->interactable);
    for (const char* accessory : {"Hairs", "Crown", "Shoes", "Pet"}) this->Tap(accessory, 2);
    EXPECT_FALSE(this->Screen().completeBtn->interactable);
    // Shows that the taps did dress the girl, so the disabled button is not merely the result of
    // taps that had no effect.
    EXPECT_TRUE(this->Wears("Pet"));
}

// --- the Indian wardrobe -----------------------------------------------------------------------------

class IndianDressing : public StyleModeTest<styles::IndianStyle> {};

// Accessories go on first, so the test can show both that they do not enable the button and that
// the dress leaves them on.
TEST_F(IndianDressing, TheLongDressAloneCompletesAndTakesNothingOff) {
    BuildAndBegin();
    Tap("Hairs", 3);
    Tap("Shoes", 9);
    EXPECT_FALSE(Screen().completeBtn->interactable);
    // Drops the sounds of the two accessory taps, leaving only those of the dress.
    Sounds();
    Tap("LongDress", 7);
    EXPECT_TRUE(mode->longDressDone);
    // Entry 7 of 10: 7 / 2 + 1 = 4 in whole numbers.
    EXPECT_EQ(Rank("LongDress"), 4);
    EXPECT_TRUE(Wears("LongDress"));
    EXPECT_TRUE(Wears("Hairs"));
    EXPECT_TRUE(Wears("Shoes"));
    EXPECT_TRUE(Screen().completeBtn->interactable);
    // The order is part of the check: the select sound comes before the task sound. Tap also opens
    // the category, so an itemClickSFX would stand first if this mode played one.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"itemSelectSFX", "taskSFX"})) << "no click on opening";
}

}  // namespace

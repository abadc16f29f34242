// Headless pictures of the three dress-up scenes as a player sees them - the dressing screen with a list
// open over a dressed girl, the same girl with some of her items recoloured, the close-up on her head, the
// judging bar, the result with both star rows and the banner, the reward chest, the end panel with the
// judges' scores, and the store's purchase sheet over the fashion screen - compared with stored
// expectations in tests/styles/expected (the mean colour of 16 px cells of a 540x960 frame). The game's
// random numbers are seeded, so the opponent's outfit is the same on every run.
//
// After an intended change of a style scene or of the art, refresh the expectations with
//   STYLEDUEL_UPDATE_EXPECTED=1 build/styleduel_tests --gtest_filter='*StyleScreens*'
// then look at build/test-output/styles/*.png before committing the new cells files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/random.h"
#include "levels/level_scene_fixture.h"
#include "styles/style_mode.h"
#include "standins/store/store.h"
#include "support/stored_look.h"

namespace {


constexpr int kCell = 16;
constexpr int kTolerance = 16;  // as for the outfit preview: noise stays below, a panel or sprite out of place does not

const std::filesystem::path kExpected = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "tests" / "styles" / "expected";
const std::filesystem::path kOutput = std::filesystem::path(STYLEDUEL_TEST_OUTPUT_DIR) / "styles";

// What the player taps to dress: a category button and then an entry of the list it opened.
struct Pick {
    const char* category;  // the button's name in the category panel
    const char* entry;     // the entry's path under the selection panel
};

struct Mode {
    const char* name;
    const char* scene;
    std::vector<Pick> outfit;
    const char* wholeFigureList;  // a category shown on the whole figure
    const char* closeUpList;      // a category shown on the head
    std::vector<Pick> recolour;   // categories recoloured, and the swatch tapped for each
};

enum class Moment { dressing, recoloured, closeUp, purchaseSheet, judgingBar, result, chest, endPanel };

struct Shot {
    const Mode* mode;
    Moment moment;
    const char* name;
};

const Mode kFashion{"Fashion", "FashionStyle",
                    {{"Hair", "Wardrobe/HairList/Viewport/Content/E03"},
                     {"Tops", "Wardrobe/ShortDressList/Viewport/Content/E02"},
                     {"Shoes", "Accessories/ShoesList/Viewport/Content/E02"},
                     {"Necklace", "Wardrobe/NecklaceList/Viewport/Content/E01"},
                     {"Purse", "Accessories/PurseList/Viewport/Content/E02"},
                     {"Pet", "GlassesAndPet/PetList/Viewport/Content/E01"}},
                    "Dresses", "Earrings",
                    {{"Hair", "Swatches/S7"}, {"Tops", "Swatches/S6"}, {"Shoes", "Swatches/S1"}, {"Purse", "Swatches/S5"}}};
const Mode kIndian{"Indian", "IndianStyle",
                   {{"Dresses", "Wardrobe/LongDressList/Viewport/Content/E01"},
                    {"Hair", "Wardrobe/HairList/Viewport/Content/E03"},
                    {"Necklace", "Wardrobe/NecklaceList/Viewport/Content/E01"},
                    {"Shoes", "Accessories/ShoesList/Viewport/Content/E01"}},
                   "Purse", "Crown",
                   {{"Dresses", "Swatches/S6"}, {"Hair", "Swatches/S3"}, {"Necklace", "Swatches/S8"}}};
const Mode kRedCarpet{"RedCarpet", "RedCarpetStyle",
                      {{"Dresses", "Wardrobe/LongDressList/Viewport/Content/E01"},
                       {"Hair", "Wardrobe/HairList/Viewport/Content/E02"},
                       {"Earrings", "Wardrobe/EarringsList/Viewport/Content/E02"},
                       {"Shoes", "Accessories/ShoesList/Viewport/Content/E03"},
                       {"Purse", "Accessories/PurseList/Viewport/Content/E01"}},
                      "Shoes", "Makeup",
                      {{"Dresses", "Swatches/S5"}, {"Hair", "Swatches/S4"}, {"Purse", "Swatches/S2"}}};

class StyleScreens : public OffscreenSceneTest, public ::testing::WithParamInterface<Shot> {
protected:
    // Opens a category and taps one of its entries, the way a player does; the list stays open.
    void Choose(const char* category, const char* entry) {
        Tap(std::string("Canvas/UIPanel/CategoriesPanel/") + category);
        Run(0.6f);
        if (entry) Tap(std::string("Canvas/UIPanel/SelectionPanel/") + entry);
    }
    void Back() { Tap("Canvas/UIPanel/SelectionPanel/BackBtn"); }

    // Plays the scene up to the moment of the shot, from a new game with ads removed (no interstitial
    // covers the stage) and 2000 coins.
    void PlayTo(const Shot& shot) {
        engine::Random::Seed(5);
        Open(shot.mode->scene, [](core::SaveData& s) {
            s.Coins = 2000;
            s.RemoveAds = true;
        });
        for (const Pick& pick : shot.mode->outfit) {
            Choose(pick.category, pick.entry);
            Back();
        }
        Run(1);
        switch (shot.moment) {
            case Moment::dressing: Choose(shot.mode->wholeFigureList, nullptr); Run(1); return;
            case Moment::recoloured:
                for (const Pick& pick : shot.mode->recolour) {
                    Choose(pick.category, pick.entry);
                    Back();
                }
                Choose(shot.mode->wholeFigureList, nullptr);
                Run(1);
                return;
            case Moment::closeUp: Choose(shot.mode->closeUpList, nullptr); Run(1); return;
            case Moment::purchaseSheet:  // the store's sheet over the dressed girl, from the top bar's offer
                Tap("Canvas/TopBar/UnlockOffer");
                Run(0.2f);
                return;
            default: break;
        }
        Tap("Canvas/UIPanel/CompleteBtn");
        Run(3.5f);  // 1.5 s of set-up, then half the bar
        if (shot.moment == Moment::judgingBar) return;
        Run(2.1f);  // the bar is full: stars and banner
        if (shot.moment == Moment::result) return;
        auto& mode = *At("Style").FindComponent<styles::StyleMode>();
        Run(mode.PlayerWon() ? 4.2f : 2.2f);  // the celebration on a win, then the chest opens
        if (shot.moment == Moment::chest) return;
        Tap("Canvas/ChestPanel/ChestBtn");
        Run(2);  // the coins counted into the balance
    }

};

TEST_P(StyleScreens, LookAsStored) {
    const Shot& shot = GetParam();
    PlayTo(shot);
    if (HasFatalFailure()) return;
    Step(1);
    const std::string name = std::string(shot.mode->name) + shot.name;
    auto& renderer = media_->renderer();
    testing_support::ExpectLooksAsStored(
        renderer.ReadPixels(), {name, kExpected / (name + ".cells"), kOutput / (name + ".png"), kCell, kTolerance},
        [&](const std::filesystem::path& picture) { engine::SaveScreenshot(renderer, picture); });
    store::Store::Shutdown();
}

std::vector<Shot> AllShots() {
    std::vector<Shot> shots;
    for (const Mode* mode : {&kFashion, &kIndian, &kRedCarpet})
        for (auto [moment, name] : {std::pair{Moment::dressing, "Dressing"}, std::pair{Moment::recoloured, "Recoloured"},
                                    std::pair{Moment::closeUp, "CloseUp"},
                                    std::pair{Moment::judgingBar, "JudgingBar"}, std::pair{Moment::result, "Result"},
                                    std::pair{Moment::chest, "Chest"}, std::pair{Moment::endPanel, "EndPanel"}})
            shots.push_back({mode, moment, name});
    shots.push_back({&kFashion, Moment::purchaseSheet, "PurchaseSheet"});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Screens, StyleScreens, ::testing::ValuesIn(AllShots()),
                         [](const auto& info) { return std::string(info.param.mode->name) + info.param.name; });

}  // namespace

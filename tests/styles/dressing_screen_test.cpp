// What the three shipped dressing scenes tell the player: a category button only opens its category
// (whether a sound plays is the mode's own rule, so the Indian buttons are as silent as the mode), a
// mark on each category button whose item she wears (what the judges score), a tip on how the judges
// score on the first visit of each mode, a way back to the mode selection, and an end panel whose
// promotion card covers neither girl, both drawn at one scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_scene_fixture.h"
#include "engine/app.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "styles/style_mode.h"

namespace {

constexpr const char* kCategoryPanel = "Canvas/UIPanel/CategoriesPanel";
constexpr const char* kLists = "Canvas/UIPanel/SelectionPanel/";
constexpr const char* kTip = "Canvas/UIPanel/JudgingTip";
constexpr const char* kModesBtn = "Canvas/UIPanel/ModesBtn";

const std::vector<const char*> kScenes = {"FashionStyle", "IndianStyle", "RedCarpetStyle"};

class DressingScreen : public LevelSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    void OpenNew(const std::string& scene) {
        Open(scene, [](core::SaveData& s) {
            s.Coins = 2000;
            s.RemoveAds = true;
        });
    }
    // A category button and then an entry of the list it opened, then back to the categories.
    void Wear(const std::string& category, const std::string& entry) {
        Tap(std::string(kCategoryPanel) + "/" + category);
        Run(0.6f);
        Tap(kLists + entry);
        Tap(std::string(kLists) + "BackBtn");
    }
    static std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (const auto& button : At(kCategoryPanel).children())
            if (const engine::SceneObject* mark = button->Child("Worn"); mark && mark->isShown())
                marked.push_back(button->name());
        return marked;
    }
};

TEST_P(DressingScreen, CategoryButtonsOnlyOpenTheirCategory) {
    const std::string scene = GetParam();
    OpenNew(scene);
    const auto& buttons = At(kCategoryPanel).children();
    ASSERT_FALSE(buttons.empty());
    for (const auto& child : buttons) {
        auto* button = child->FindComponent<ui::Button>();
        ASSERT_NE(button, nullptr) << child->name();
        const std::vector<std::string> calls = button->onClick.Describe();
        ASSERT_EQ(calls.size(), 1u) << child->name() << ": " << ::testing::PrintToString(calls);
        EXPECT_TRUE(calls.front().starts_with(scene + ".SelectCategory(")) << child->name() << ": " << calls.front();
    }
}

TEST_P(DressingScreen, TheTipShowsOnTheFirstVisitOfEachModeOnly) {
    const std::string scene = GetParam();
    OpenNew(scene);
    ASSERT_TRUE(At(kTip).isShownInTree()) << "first visit";
    Tap(kTip);
    EXPECT_FALSE(At(kTip).isShown()) << "a tap puts it away";
    EXPECT_NE(ReadFile(folder / "Preferences.json").find("TipSeen." + scene), std::string::npos)
        << "kept on the device";
    OpenNew(scene);
    EXPECT_FALSE(At(kTip).isShown()) << "second visit";
    for (const char* other : kScenes) {
        if (other == scene) continue;
        OpenNew(other);
        EXPECT_TRUE(At(kTip).isShownInTree()) << "each mode has its own first visit: " << other;
    }
}

TEST_P(DressingScreen, TheBackArrowAndBackLeadToTheModeSelection) {
    const std::string scene = GetParam();
    OpenNew(scene);
    ASSERT_TRUE(At(kModesBtn).isShownInTree());
    Tap(kModesBtn);
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "ModeSelection");

    OpenNew(scene);
    engine::App::NotifyBack();  // Escape, or a phone's back button
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "ModeSelection") << "back goes where the arrow goes";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DressingScreen, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param); });

// The mark follows the outfit: what she wears, including the garments the rules add or take off.
TEST_F(DressingScreen, EachCategoryWornIsMarkedAsTheOutfitChanges) {
    OpenNew("FashionStyle");
    EXPECT_TRUE(Marked().empty());
    Wear("Hair", "Wardrobe/HairList/Viewport/Content/E03");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"Hair"}));
    Wear("Tops", "Wardrobe/ShortDressList/Viewport/Content/E02");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"Hair", "Tops", "Jeans"})) << "a top comes with jeans";
    Wear("Dresses", "Wardrobe/LongDressList/Viewport/Content/E01");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"Hair", "Dresses"})) << "a dress takes the top and jeans off";
    Wear("Pet", "GlassesAndPet/PetList/Viewport/Content/E01");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"Hair", "Dresses", "Pet"}));
}

// The end panel: the promotion card stays clear of both girls, who stand at the same scale.
TEST_P(DressingScreen, TheEndPanelsPromotionCardCoversNeitherGirl) {
    const std::string scene = GetParam();
    engine::Random::Seed(5);
    OpenNew(scene);
    Wear("Dresses", "Wardrobe/LongDressList/Viewport/Content/E01");
    Tap("Canvas/UIPanel/CompleteBtn");
    EXPECT_FALSE(At(kModesBtn).isShown()) << "no way out while the judges score";
    EXPECT_FALSE(At(kTip).isShown());
    Run(12);
    Tap("Canvas/ChestPanel/ChestBtn");
    Run(2);
    ASSERT_TRUE(At("Canvas/FinalPanel").isShownInTree());
    const engine::SceneObject& player = At("Canvas/Stage/DressingView/Player");
    const engine::SceneObject& opponent = At("Canvas/Stage/DressingView/Opponent");
    EXPECT_EQ(player.worldScale().x, opponent.worldScale().x);
    const engine::Rect card = At("Canvas/FinalPanel/PromoBannerSpot").WorldRect();
    for (const engine::SceneObject* girl : {&player, &opponent}) {
        if (!girl->isShownInTree()) continue;  // a win leaves the player alone on the stage
        EXPECT_FALSE(card.Overlaps(girl->WorldRect())) << girl->name();
    }
}

}  // namespace

// The colour swatches of the three dressing screens, on the shipped scenes: every category of every mode
// recolours the item she wears there - on her and on its entry's icon - without touching its rank; the
// item's own colours come back; choices are kept per mode and item in their own file; the opponent wears
// hers in colours drawn at random, and the judges' breakdown shows both girls' colours. Judging is the same
// whatever the colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/item_info.h"
#include "catalogue/item_list.h"
#include "core/kept_colours.h"
#include "core/save_load.h"
#include "engine/random.h"
#include "engine/ui/canvas.h"
#include "levels/level_scene_fixture.h"
#include "styles/item_colours.h"
#include "styles/judge_breakdown.h"
#include "styles/look_photo.h"
#include "styles/style_mode.h"
#include "support/case_name.h"
#include "support/png_image.h"
#include "support/temp_data_folder.h"

namespace {
using styles::CategoryRow;
using styles::ItemColours;
using styles::StyleMode;

struct ModeCase {
    const char* name;
    const char* scene;
};
const ModeCase kModes[] = {{"Fashion", "FashionStyle"}, {"Indian", "IndianStyle"}, {"RedCarpet", "RedCarpetStyle"}};

class ItemColoursTest : public LevelSceneTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    void OpenMode() {
        Open(GetParam().scene, [](core::SaveData& s) {
            s.purchasedEverything = true;  // every entry can be worn
            s.RemoveAds = true;
        });
        Step(1);
    }
    StyleMode& Mode() { return *At("Style").FindComponent<StyleMode>(); }
    ItemColours& Colours() { return Get<ItemColours>("Style"); }
    const styles::RecolourArt* ArtOf(const std::string& sprite) {
        for (const auto& art : Colours().art)
            if (art.sprite == sprite) return &art;
        return nullptr;
    }
    static ui::Image& IconOf(const CategoryRow& row, std::size_t entry) {
        return *(*row.list)->itemValues[entry].itemInfo->item_UI.itemIcon;
    }
    // Puts the last entry of the category on, as its category button and entry button would.
    std::size_t Wear(const CategoryRow& row) {
        Mode().SelectCategory(row.button);
        const std::size_t entry = (*row.list)->itemValues.size() - 1;
        Mode().SelectItem(static_cast<int>(entry));
        return entry;
    }
};

TEST_P(ItemColoursTest, EveryCategoryRecoloursOnHerAndOnItsIconAndKeepsItsRank) {
    OpenMode();
    ItemColours& colours = Colours();
    ASSERT_EQ(colours.swatches.size(), 8u);
    for (const CategoryRow& row : Mode().Rows()) {
        if (!*row.list) continue;
        SCOPED_TRACE(std::string(row.name));
        const std::size_t entry = Wear(row);
        const std::int32_t rank = *row.rank;
        const std::string worn = (*row.worn)[entry].path, icon = (*row.icons)[entry].path;
        const styles::RecolourArt* wornArt = ArtOf(worn);
        const styles::RecolourArt* iconArt = ArtOf(icon);
        ASSERT_NE(wornArt, nullptr) << worn;
        ASSERT_NE(iconArt, nullptr) << icon;

        colours.Choose(3);
        const engine::Color chosen = colours.swatches[2];
        const ui::Image& girl = **row.playerImage;
        EXPECT_EQ(girl.sprite.path, wornArt->base);
        EXPECT_EQ(girl.overlay.path, wornArt->fabric);
        EXPECT_EQ(girl.overlayColor, chosen);
        EXPECT_TRUE(girl.sceneObject().isShownInTree());
        EXPECT_EQ(IconOf(row, entry).sprite.path, iconArt->base);
        EXPECT_EQ(IconOf(row, entry).overlay.path, iconArt->fabric);
        EXPECT_EQ(IconOf(row, entry).overlayColor, chosen);
        EXPECT_EQ(*row.rank, rank);
        EXPECT_EQ(core::KeptColours::Instance().Get(colours.Mode(), row.name, entry), core::RgbOf(chosen));

        colours.Choose(0);  // her own colours: the sprite as baked, no layer over it
        EXPECT_EQ(girl.sprite.path, worn);
        EXPECT_TRUE(girl.overlay.empty());
        EXPECT_EQ(IconOf(row, entry).sprite.path, icon);
        EXPECT_TRUE(IconOf(row, entry).overlay.empty());
        EXPECT_EQ(*row.rank, rank);
        EXPECT_EQ(core::KeptColours::Instance().Get(colours.Mode(), row.name, entry), std::nullopt);
    }
}

TEST_P(ItemColoursTest, TheSwatchRowMarksTheWornColourAndTakesNoTapsWithNothingWorn) {
    OpenMode();
    ItemColours& colours = Colours();
    const CategoryRow& row = Mode().Rows().front();
    Mode().SelectCategory(row.button);
    for (const auto& view : colours.swatchViews) EXPECT_FALSE(view.button->interactable);
    const std::size_t entry = Wear(row);
    ASSERT_TRUE(colours.swatchViews[0].chosen->isShown());
    EXPECT_EQ(colours.swatchViews[0].fill->color, core::ColorOf(colours.PlayerWorn(row)->own));
    colours.Choose(5);
    for (std::size_t k = 0; k < colours.swatchViews.size(); ++k) {
        EXPECT_TRUE(colours.swatchViews[k].button->interactable);
        EXPECT_EQ(colours.swatchViews[k].chosen->isShown(), k == 5) << k;
    }
    EXPECT_EQ(colours.PlayerWorn(row)->entry, entry);
    EXPECT_TRUE(colours.PlayerWorn(row)->recoloured);
}

// The row sits where nothing else of the dressing screen is: clear of the back arrow, the first-visit
// tip, the complete button and the open list, inside the screen, every swatch inside the row.
TEST_P(ItemColoursTest, TheSwatchRowIsClearOfTheScreensOtherControls) {
    OpenMode();
    Mode().SelectCategory(Mode().Rows().front().button);
    Step(1);
    const engine::Rect row = At("Canvas/UIPanel/SelectionPanel/Swatches").WorldRect();
    const engine::Rect screen = At("Canvas").WorldRect();
    EXPECT_TRUE(screen.Contains({row.x, row.y}) && screen.Contains({row.x + row.w - 1, row.y + row.h - 1}));
    for (const char* other : {"Canvas/UIPanel/ModesBtn", "Canvas/UIPanel/JudgingTip", "Canvas/UIPanel/CompleteBtn",
                              "Canvas/UIPanel/SelectionPanel"})
        EXPECT_FALSE(row.Overlaps(At(other).WorldRect())) << other;
    for (const auto& view : Colours().swatchViews) {
        const engine::Rect swatch = view.button->sceneObject().WorldRect();
        EXPECT_TRUE(row.Contains({swatch.x, swatch.y}) && row.Contains({swatch.x + swatch.w - 1, swatch.y + swatch.h - 1}))
            << view.button->sceneObject().name();
    }
}

TEST_P(ItemColoursTest, KeptColoursDressTheIconsAtStartAndTheItemWhenPutOnAgain) {
    OpenMode();
    const CategoryRow& first = Mode().Rows().front();
    const std::size_t entry = Wear(first);
    Colours().Choose(7);
    const core::Rgb chosen = core::RgbOf(Colours().swatches[6]);
    // The screen opened again: the entry's icon shows the colour before anything is worn.
    OpenMode();
    const CategoryRow& row = Mode().Rows().front();
    EXPECT_EQ(IconOf(row, entry).overlayColor, core::ColorOf(chosen));
    EXPECT_FALSE(Colours().PlayerWorn(row));
    Wear(row);
    EXPECT_EQ(Colours().PlayerWorn(row)->colour, chosen);
    EXPECT_EQ((*row.playerImage)->overlayColor, core::ColorOf(chosen));
}

TEST_P(ItemColoursTest, ColoursAreKeptPerModeOutsideTheSaveFile) {
    OpenMode();
    const std::string before = ReadFile(core::Tarn_SaveLoad::FilePath());
    const CategoryRow& row = Mode().Rows().back();  // a shared accessory: its lock is shared, its colour is not
    const std::size_t entry = Wear(row);
    Colours().Choose(2);
    EXPECT_EQ(ReadFile(core::Tarn_SaveLoad::FilePath()), before);
    const auto file = nlohmann::json::parse(ReadFile(core::KeptColours::FilePath()));
    EXPECT_EQ(file["modes"][GetParam().scene][std::string(row.name)][std::to_string(entry)],
              core::RgbText(core::RgbOf(Colours().swatches[1])));
    for (const ModeCase& other : kModes) {
        if (std::string(other.scene) == GetParam().scene) continue;
        EXPECT_EQ(core::KeptColours::Instance().Get(other.scene, row.name, entry), std::nullopt) << other.scene;
    }
}

// Her colours are drawn after her items, so with or without colour swatches, and whatever the player's
// colours, the same seed dresses her in the same items and the judges give the same ranks.
TEST_P(ItemColoursTest, JudgingIsTheSameWhateverTheColoursAndShowsThem) {
    auto judge = [this](bool recolour) {
        OpenMode();
        for (const CategoryRow& row : Mode().Rows())
            if (*row.list) {
                Wear(row);
                if (recolour) Colours().Choose(4);
            }
        engine::Random::Seed(11);
        Mode().DressingDone();
        std::vector<std::pair<std::int32_t, std::int32_t>> ranks;
        for (const auto& judged : Mode().Judged()) ranks.emplace_back(judged.playerRank, judged.opponentRank);
        return std::pair(ranks, std::pair(Mode().playerRank, Mode().opponentRank));
    };
    const auto plain = judge(false);
    const auto recoloured = judge(true);
    EXPECT_EQ(plain, recoloured);

    int herRecoloured = 0;
    for (const auto& judged : Mode().Judged()) {
        const CategoryRow* row = nullptr;
        for (const CategoryRow& r : Mode().Rows())
            if (r.value == judged.value) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(judged.playerColour, core::RgbOf(Colours().swatches[3])) << row->name;
        const auto her = Colours().OpponentWorn(*row);
        ASSERT_TRUE(her) << row->name;
        EXPECT_EQ(judged.opponentColour, her->colour);
        bool drawnFromRow = !her->recoloured;
        for (const engine::Color& c : Colours().swatches) drawnFromRow = drawnFromRow || core::RgbOf(c) == her->colour;
        EXPECT_TRUE(drawnFromRow) << core::RgbText(her->colour);
        if (her->recoloured) {
            ++herRecoloured;
            EXPECT_EQ((*row->opponentImage)->overlayColor, core::ColorOf(her->colour));
        }
    }
    EXPECT_GT(herRecoloured, 0);

    Run(7);  // the judging bar fills and the result is shown
    auto& breakdown = *engine::World::Get().Find("Breakdown")->FindComponent<styles::JudgeBreakdown>();
    breakdown.Refresh();
    ASSERT_EQ(breakdown.playerColours.size(), Mode().Judged().size());
    for (std::size_t i = 0; i < breakdown.playerColours.size(); ++i) {
        EXPECT_EQ(breakdown.playerColours[i], core::RgbText(*Mode().Judged()[i].playerColour));
        EXPECT_EQ(breakdown.opponentColours[i], core::RgbText(*Mode().Judged()[i].opponentColour));
        EXPECT_EQ(breakdown.rows[i].playerColour->color, core::ColorOf(*Mode().Judged()[i].playerColour));
    }
}

// The photo of the end panel is drawn from the stage as it stands: her dress in its new colour.
class ItemColoursPhoto : public OffscreenSceneTest {};

TEST_F(ItemColoursPhoto, ThePhotoShowsTheColours) {
    engine::Random::Seed(2);
    Open("FashionStyle", [](core::SaveData& s) { s.RemoveAds = true; });
    Step(1);
    auto& mode = *At("Style").FindComponent<StyleMode>();
    auto& colours = *At("Style").FindComponent<ItemColours>();
    const CategoryRow* dress = nullptr;
    for (const CategoryRow& row : mode.Rows())
        if (row.name == "LongDress") dress = &row;
    ASSERT_NE(dress, nullptr);
    mode.SelectCategory(dress->button);
    mode.SelectItem(0);  // a plain dress in one flat light blue
    colours.Choose(8);   // midnight
    ASSERT_EQ(colours.PlayerWorn(*dress)->colour, 0x2a2a3au);
    mode.DressingDone();
    Run(12);  // judged, the chest, the end panel
    auto* photo = engine::World::Get().Find("FinalPanel")->FindComponent<styles::LookPhoto>();
    ASSERT_NE(photo, nullptr);
    photo->Photo();
    ASSERT_FALSE(photo->lastPhoto.empty());
    const auto centre = ui::Canvas::ScreenCenterOf((*dress->playerImage)->sceneObject());
    ASSERT_TRUE(centre);
    const engine::Image picture = testing_support::ReadPngImage(photo->lastPhoto);
    ASSERT_GT(picture.width, 0);
    const auto pixel = picture.At(static_cast<int>(centre->x), static_cast<int>(centre->y));
    EXPECT_LT(pixel.r, 90);
    EXPECT_LT(pixel.g, 90);
    EXPECT_LT(pixel.b, 100);
}

INSTANTIATE_TEST_SUITE_P(Modes, ItemColoursTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

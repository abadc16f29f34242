// Entry buttons as the dressing screen shows them: the template keeps its stars and badges inside the card
// and off the icon, and every list entry's baked icon (the manifest's "icons") draws enough of its button
// to read at a glance - a pair of studs or a thin chain lost in a wide slot canvas fails here when art
// changes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/ui/child_layout.h"
#include "support/engine_fixture.h"

namespace {

using nlohmann::json;

// What a shown icon must draw at least: its opaque pixels as a share of the whole button, and its drawn
// box's longer side as a share of the button's width. A stud alone in its frame draws about 2.2 % and
// 19 %; the same stud as one of a pair across the earrings' slot canvas drew 0.4 %.
constexpr double kMinOpaqueShareOfButton = 0.015;
constexpr double kMinSpanOfButtonWidth = 0.15;
constexpr int kOpaqueAlpha = 40;

struct Layout {
    engine::Rect button, icon, stars, coinBadge, videoBadge;
};

engine::Rect Relative(const engine::Rect& r, const engine::Rect& to) { return {r.x - to.x, r.y - to.y, r.w, r.h}; }

class EntryButton : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = engine::Resources::Roots();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    }
    void TearDown() override {
        engine::Resources::SetRoots(saved_);
        EngineTest::TearDown();
    }

    // The template built as a scene builds it, the star row laid out, its parts in the button's own
    // coordinates.
    static std::optional<Layout> Build() {
        const auto text = engine::Resources::ReadText("templates/entry_button.json", 16 << 20);
        EXPECT_TRUE(text) << "no entry button template";
        if (!text) return std::nullopt;
        const json doc = {{"templates", {{"EntryButton", json::parse(*text, nullptr, false)}}},
                          {"objects", json::array({{{"template", "EntryButton"}}})}};
        auto build = engine::SceneLoader::Build(doc);
        EXPECT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
        if (build.roots.size() != 1) return std::nullopt;
        const engine::SceneObject& root = *build.roots[0];
        const engine::SceneObject* icon = root.Child("Icon");
        const engine::SceneObject* stars = root.Child("Stars");
        const engine::SceneObject* coin = root.Child("CoinBadge");
        const engine::SceneObject* video = root.Child("VideoBadge");
        EXPECT_TRUE(icon && stars && coin && video) << "the template lost one of Icon, Stars, CoinBadge, VideoBadge";
        if (!icon || !stars || !coin || !video) return std::nullopt;
        if (auto* row = stars->FindComponent<ui::ChildLayout>()) row->ApplyLayout();
        const engine::Rect b = root.WorldRect();
        engine::Rect starRow = Relative(stars->WorldRect(), b);
        if (!stars->children().empty()) {  // the stars as laid out, which may spill past their row
            double x0 = 1e9, x1 = -1e9;
            for (const auto& star : stars->children()) {
                const engine::Rect r = Relative(star->WorldRect(), b);
                x0 = std::min<double>(x0, r.x);
                x1 = std::max<double>(x1, r.x + r.w);
            }
            starRow.x = static_cast<float>(x0);
            starRow.w = static_cast<float>(x1 - x0);
        }
        return Layout{{0, 0, b.w, b.h}, Relative(icon->WorldRect(), b), starRow, Relative(coin->WorldRect(), b),
                      Relative(video->WorldRect(), b)};
    }

private:
    std::vector<std::filesystem::path> saved_;
};

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The card's outline and the frame line inside it (ui/panels/panel_item.png at its 64 px slice insets):
// the stars, the badge and the icon stay within.
constexpr float kBorder = 16;

bool Inside(const engine::Rect& r, const engine::Rect& card) {
    return r.x >= card.x + kBorder && r.y >= card.y + kBorder && r.x + r.w <= card.x + card.w - kBorder &&
           r.y + r.h <= card.y + card.h - kBorder;
}

TEST_F(EntryButton, StarsAndBadgesStayInsideTheCardAndOffTheIcon) {
    const auto layout = Build();
    ASSERT_TRUE(layout);
    const Layout& l = *layout;
    EXPECT_TRUE(Inside(l.stars, l.button)) << "the star row " << l.stars.x << ".." << l.stars.x + l.stars.w
                                           << " crosses the card border of a " << l.button.w << " px card";
    EXPECT_TRUE(Inside(l.coinBadge, l.button)) << "the price badge crosses the card border";
    EXPECT_TRUE(Inside(l.icon, l.button)) << "the icon crosses the card border";
    EXPECT_EQ(OverlapArea(l.stars, l.icon), 0) << "the stars are drawn over the icon";
    EXPECT_EQ(OverlapArea(l.stars, l.coinBadge), 0) << "the price badge covers the stars";
    // The badges may touch the icon's edge or corner, never hide the item.
    EXPECT_LE(OverlapArea(l.coinBadge, l.icon), 0.1f * l.icon.w * l.icon.h) << "the price badge covers the icon";
    EXPECT_LE(OverlapArea(l.videoBadge, l.icon), 0.1f * l.icon.w * l.icon.h) << "the video badge covers the icon";
    EXPECT_GE(l.icon.w * l.icon.h, 0.35f * l.button.w * l.button.h) << "the icon is a small part of its button";
}

struct Drawn {
    double opaqueShare = 0;  // of the button
    double span = 0;         // longer side of the drawn box, of the button's width
};

// The icon PNG shown in the icon rect with its aspect kept, as the template's image does.
std::optional<Drawn> Measure(const std::filesystem::path& png, const Layout& l) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    long opaque = 0;
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] >= kOpaqueAlpha) {
                ++opaque;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    const double k = std::min(l.icon.w / rgba->w, l.icon.h / rgba->h);
    SDL_FreeSurface(rgba);
    Drawn d;
    d.opaqueShare = opaque * k * k / (l.button.w * l.button.h);
    d.span = x1 < 0 ? 0 : std::max(x1 - x0 + 1, y1 - y0 + 1) * k / l.button.w;
    return d;
}

TEST_F(EntryButton, EveryListEntryIconReadsAtButtonSize) {
    const auto layout = Build();
    ASSERT_TRUE(layout);
    const auto text = engine::Resources::ReadText("art/manifest.json", 16 << 20);
    ASSERT_TRUE(text) << "no baked manifest";
    const json manifest = json::parse(*text, nullptr, false);
    ASSERT_TRUE(manifest.contains("icons") && manifest["icons"].is_object()) << "the manifest lists no icons";
    for (const auto& [mode, lists] : manifest["modes"].items())
        for (const auto& list : lists) {
            const std::string key = list.get<std::string>();
            ASSERT_TRUE(manifest["icons"].contains(key)) << key << " has no button icons";
            const json& icons = manifest["icons"][key];
            EXPECT_EQ(icons.size(), manifest["categories"][key]["sprites"].size()) << key << ": an icon per entry";
            for (const auto& icon : icons) {
                const std::string rel = icon.get<std::string>();
                const auto file = engine::Resources::Resolve(rel);
                ASSERT_TRUE(file) << rel << " is not baked";
                const auto drawn = Measure(*file, *layout);
                ASSERT_TRUE(drawn) << rel << " does not load as a picture";
                EXPECT_GE(drawn->opaqueShare, kMinOpaqueShareOfButton)
                    << rel << " draws " << drawn->opaqueShare * 100 << " % of its button";
                EXPECT_GE(drawn->span, kMinSpanOfButtonWidth)
                    << rel << " spans " << drawn->span * 100 << " % of its button's width";
            }
        }
}

}  // namespace

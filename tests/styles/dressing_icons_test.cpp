// Entry icons on the three dressing screens as the controllers leave them at start-up: each entry shows
// its list's picture (the worn sprite, or the purse's own icon) through the list's crop, and what that
// draws must cover a fair share of its button. A crop that misses the item, or a list left showing a
// pair of studs across a whole slot canvas, fails here.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/item_info.h"
#include "engine/ui/image.h"
#include "levels/level_scene_fixture.h"
#include "support/case_name.h"

namespace {

// The opaque pixels an entry's icon draws, as a share of its button. The weakest entry is a stud in a
// crop tall enough for the list's chandeliers (red carpet 01, about 0.6 %; the fashion stud 1.4 %); the
// same stud as one of a pair across the earrings' whole slot canvas drew 0.33 %.
constexpr double kMinOpaqueShareOfButton = 0.005;
constexpr int kOpaqueAlpha = 40;

struct Picture {
    int w = 0, h = 0;
    std::vector<bool> opaque;  // row by row
};

std::optional<Picture> LoadPicture(const std::string& path) {
    const auto file = engine::Resources::Resolve(path);
    if (!file) return std::nullopt;
    SDL_Surface* loaded = IMG_Load(file->string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Picture p{rgba->w, rgba->h, std::vector<bool>(static_cast<std::size_t>(rgba->w) * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) p.opaque[static_cast<std::size_t>(y) * p.w + x] = row[x * 4 + 3] >= kOpaqueAlpha;
    }
    SDL_FreeSurface(rgba);
    return p;
}

// The share of the button the icon image covers with opaque pixels: its crop of the picture, fitted
// into the icon rect with the crop's aspect kept (as the entry template draws it).
double OpaqueShare(const Picture& p, const engine::Rect& cropRect, bool keepAspect, const engine::Rect& iconRect,
                   const engine::Rect& button) {
    const engine::Rect crop = ui::CropPixels(cropRect, {p.w, p.h});
    long opaque = 0;
    for (int y = static_cast<int>(crop.y); y < static_cast<int>(crop.y + crop.h); ++y)
        for (int x = static_cast<int>(crop.x); x < static_cast<int>(crop.x + crop.w); ++x)
            opaque += p.opaque[static_cast<std::size_t>(y) * p.w + x];
    const double kx = iconRect.w / crop.w, ky = iconRect.h / crop.h;
    const double area = keepAspect ? std::min(kx, ky) * std::min(kx, ky) : kx * ky;
    return opaque * area / (button.w * button.h);
}

struct DressingScene {
    const char* name;
    const char* scene;
};

class DressingIcons : public LevelSceneTest, public ::testing::WithParamInterface<DressingScene> {};

void ForEachEntry(const engine::SceneObject& o, const std::function<void(const engine::SceneObject&, const catalogue::ItemInfo&)>& f) {
    if (const auto* info = o.FindComponent<catalogue::ItemInfo>()) f(o, *info);
    for (const auto& c : o.children()) ForEachEntry(*c, f);
}

TEST_P(DressingIcons, EveryEntryIconCoversAFairShareOfItsButton) {
    Open(GetParam().scene);
    Step(2);
    std::map<std::string, std::optional<Picture>> pictures;
    int entries = 0;
    for (const auto& root : engine::World::Get().roots())
        ForEachEntry(*root, [&](const engine::SceneObject& entry, const catalogue::ItemInfo& info) {
            const ui::Image* icon = info.item_UI.itemIcon.get();
            ASSERT_NE(icon, nullptr) << entry.name() << " has no icon image";
            const std::string path = icon->sprite.path;
            const std::string where = entry.parent()->parent()->parent()->name() + "/" + entry.name() + " (" + path + ")";
            ASSERT_FALSE(path.empty()) << where << " shows no picture";
            auto [it, fresh] = pictures.try_emplace(path);
            if (fresh) it->second = LoadPicture(path);
            ASSERT_TRUE(it->second) << where << " does not load";
            const engine::Rect iconRect = icon->sceneObject().WorldRect();
            const double share = OpaqueShare(*it->second, icon->cropRect, icon->keepAspect, iconRect, entry.WorldRect());
            EXPECT_GE(share, kMinOpaqueShareOfButton) << where << " draws " << share * 100 << " % of its button";
            ++entries;
        });
    EXPECT_GT(entries, 0) << "no entry buttons found";
}

const DressingScene kScenes[] = {
    {"Fashion", "FashionStyle"},
    {"Indian", "IndianStyle"},
    {"RedCarpet", "RedCarpetStyle"},
};
INSTANTIATE_TEST_SUITE_P(Scenes, DressingIcons, ::testing::ValuesIn(kScenes), support::ByName());

}  // namespace

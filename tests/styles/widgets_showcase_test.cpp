// The widget showcase, headless: a frame of its item list shows rank stars, the video badge on locked
// video entries, the coin badge with its price on locked coin entries and no badge on unlocked ones
// (kept as screenshots/item_list.png in the build folder); taps go through the list rules; the
// animators, motion helpers, entrance and coin counter of the scene run.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/item_list_preview.h"
#include "core/save_data.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "flow/game_manager.h"
#include "styles/coins_adder.h"
#include "support/temp_data_folder.h"

namespace {
using engine::testing::Pixel;

bool Gold(Pixel p) { return p.r > 200 && p.g > 140 && p.b < 120; }
bool Violet(Pixel p) { return p.b > 200 && p.r < 190 && p.g < 150; }
bool PaleStar(Pixel p) { return p.b > 200 && p.r > 200 && p.g > 190; }

class WidgetsShowcase : public ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UseOutput({540, 960});
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        flow::GameManager::Instance().Initialized = false;
        nlohmann::json doc;
        std::vector<std::string> problems;
        ASSERT_TRUE(engine::SceneLoader::ReadDocument("WidgetsShowcase", doc, problems)) << problems.front();
        Load(doc.dump());
        Step(2);
    }
    void TearDown() override {
        UiTest::TearDown();
        flow::GameManager::Instance().Initialized = false;
    }
    static std::string Entry(int n) { return "Canvas/CatalogueList/Content/Entry" + std::string(n < 10 ? "0" : "") + std::to_string(n); }
    static engine::Vec2 Centre(const std::string& path) { return Find(path).WorldRect().Center(); }
    void Tap(const std::string& path) {
        ui::PointerInput::Tap(CenterOf(path));
        Step(1);
    }
    TempDataFolder data_;
};

TEST_F(WidgetsShowcase, FrameShowsStarsBadgesAndPrices) {
    const engine::Image frame = Frame();
    const std::filesystem::path shots = std::filesystem::path(STYLEDUEL_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(engine::SaveScreenshot(media_->renderer(), shots / "item_list.png"));

    // Ten entries rank 1,1,2,2,3,3,4,4,5,5: the second shows one gold star, the ninth all five.
    EXPECT_TRUE(Gold(At(frame, Centre(Entry(2) + "/Stars/Star1"))));
    EXPECT_TRUE(PaleStar(At(frame, Centre(Entry(2) + "/Stars/Star2")))) << "a hidden star leaves the empty slot";
    EXPECT_TRUE(Gold(At(frame, Centre(Entry(5) + "/Stars/Star3"))));
    EXPECT_TRUE(PaleStar(At(frame, Centre(Entry(5) + "/Stars/Star4"))));
    EXPECT_TRUE(Gold(At(frame, Centre(Entry(9) + "/Stars/Star5"))));

    struct Badge {
        int entry;
        bool video, coins;
        const char* price;
    };
    const Badge badges[] = {
        {2, false, false, nullptr},  // unlocked
        {3, true, false, nullptr},   // locked video
        {4, false, true, "500"},     // locked coins
        {8, true, false, nullptr},   // both flags: the video badge only
        {10, false, false, nullptr}, // neither flag: as the scene made it (hidden)
    };
    // Spots on each badge, shown or not: the video badge's violet ring and the coin badge's coin.
    for (const Badge& b : badges) {
        const engine::Rect video = Find(Entry(b.entry) + "/VideoBadge").WorldRect();
        const engine::Rect coin = Find(Entry(b.entry) + "/CoinBadge").WorldRect();
        const Pixel ring = At(frame, {video.x + video.w * 0.15f, video.y + video.h * 0.5f});
        const Pixel coinFace = At(frame, {coin.x + coin.w * 0.12f, coin.y + coin.h * 0.5f});
        EXPECT_EQ(Violet(ring), b.video) << "video badge, entry " << b.entry;
        EXPECT_EQ(Gold(coinFace), b.coins) << "coin badge, entry " << b.entry;
        if (b.price) {
            EXPECT_EQ(Get<ui::Text>(Entry(b.entry) + "/CoinBadge/Price").text, b.price);
        }
    }
    // The price is drawn: dark ink inside the coin badge's price area.
    const engine::Rect price = Find(Entry(4) + "/CoinBadge/Price").WorldRect();
    int ink = 0;
    for (float y = price.y; y < price.y + price.h; y += 2)
        for (float x = price.x; x < price.x + price.w; x += 2)
            if (Pixel p = At(frame, {x, y}); p.r < 150 && p.g < 120) ++ink;
    EXPECT_GT(ink, 10);

    // The selected first entry is tinted, the others stay white.
    const Pixel selected = At(frame, Centre(Entry(1)) + engine::Vec2{-80, 0});
    const Pixel plain = At(frame, Centre(Entry(2)) + engine::Vec2{-80, 0});
    EXPECT_GT(plain.g, 240);
    EXPECT_LT(selected.g, 220);
}

TEST_F(WidgetsShowcase, TapsFollowTheUnlockOrder) {
    auto& preview = Get<catalogue::ItemListPreview>("Canvas/CatalogueList");
    Tap(Entry(4));  // 500 of the 1000 coins
    EXPECT_EQ(preview.balance, 500);
    EXPECT_FALSE(Find(Entry(4) + "/CoinBadge").isShown());
    EXPECT_EQ(Get<ui::Text>("Canvas/Purse/Balance").text, "500");
    Tap(Entry(7));  // 1500: too dear
    EXPECT_EQ(preview.balance, 500);
    EXPECT_TRUE(Find(Entry(7) + "/CoinBadge").isShown());
    Tap(Entry(8));  // both flags: unlocked by the video, the coins are kept
    EXPECT_EQ(preview.balance, 500);
    EXPECT_FALSE(Find(Entry(8) + "/VideoBadge").isShown());
    Tap(Entry(4));
    EXPECT_EQ(preview.selectedIndex, 3);
    EXPECT_EQ(Get<ui::Image>(Entry(4)).color, preview.selectedColor);
    EXPECT_EQ(Get<ui::Image>(Entry(1)).color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(WidgetsShowcase, AnimatorsHelpersAndCounterRun) {
    engine::SceneObject& zoom = Find("Canvas/Motion/Zoom");
    engine::SceneObject& star = Find("Canvas/Motion/Rotor/Star");
    engine::SceneObject& ring = Find("Canvas/Motion/Spinner/Ring");
    engine::SceneObject& chest = Find("Canvas/Entrance/Chest");
    EXPECT_FALSE(chest.isShown()) << "the entrance brings its items in one by one";
    Run(1);
    EXPECT_GT(zoom.localScale.x, 1.0f);
    EXPECT_NE(zoom.localOffset.y, 0.0f);
    EXPECT_LT(star.localEuler.z, -80.0f);
    EXPECT_GT(ring.localEuler.z, 80.0f);
    EXPECT_TRUE(chest.isShown());

    auto& adder = Get<styles::CoinsAdder>("Canvas/RewardCounter");
    const int before = core::SaveData::Instance().Coins;
    adder.addNow = true;
    Run(0.5f);
    EXPECT_TRUE(Find("Canvas/RewardCounter/CoinBurst").isShown());
    EXPECT_GT(Get<engine::ParticleSystem>("Canvas/RewardCounter/CoinBurst").particleCount(), 0);
    Run(0.7f);
    EXPECT_EQ(core::SaveData::Instance().Coins, before + 1000);
    EXPECT_EQ(Get<ui::Text>("Canvas/RewardCounter/Amount").text, std::to_string(before + 1000));
    EXPECT_FALSE(Find("Canvas/RewardCounter/CoinBurst").isShown());
}

}  // namespace

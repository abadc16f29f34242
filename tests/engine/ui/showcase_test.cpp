// The showcase scene works as a player would try it: its buttons open and close the panel and fill the
// bar, the locked button does nothing, and the widgets show where the scene puts them.
#include "engine/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/allocation_count.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

class ShowcaseScene : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // The game's own assets, with the test root first for the font.
        std::vector<std::filesystem::path> roots{root_};
        for (const auto& r : engine::Resources::DefaultRoots()) roots.push_back(r);
        engine::Resources::SetRoots(roots);
        nlohmann::json doc;
        std::vector<std::string> problems;
        ASSERT_TRUE(engine::SceneLoader::ReadDocument("Showcase", doc, problems));
        Load(doc.dump());
        Step(1);
    }
    void Tap(std::string_view path) {
        PointerInput::Tap(CenterOf(path));
        Step(1);
    }
};

TEST_F(ShowcaseScene, ButtonsOpenThePanelAndFillTheBar) {
    engine::SceneObject& panel = Find("Canvas/Panel");
    Image& bar = Get<Image>("Canvas/BarFrame/Bar");
    Tap("Canvas/Buttons/LockedBtn");
    EXPECT_FALSE(panel.isShown());
    EXPECT_FLOAT_EQ(bar.fillLevel, 0.65f);
    Tap("Canvas/Buttons/OpenBtn");
    EXPECT_TRUE(panel.isShown());
    Tap("Canvas/Buttons/FillBtn");
    EXPECT_FLOAT_EQ(bar.fillLevel, 0.65f) << "the open panel covers the buttons";
    Tap("Canvas/Panel/Window/CloseBtn");
    EXPECT_FALSE(panel.isShown());
    Tap("Canvas/Buttons/FillBtn");
    EXPECT_FLOAT_EQ(bar.fillLevel, 1.0f);
    EXPECT_EQ(Get<Text>("Canvas/BarFrame/Caption").text, "Loading 100%");
    Tap("Canvas/List/Viewport/Content/Earrings");
    EXPECT_FLOAT_EQ(bar.fillLevel, 0.5f) << "list entries are buttons made from the template";
}

TEST_F(ShowcaseScene, ListEntriesSitInThreeColumnsAndScroll) {
    const engine::Rect content = Find("Canvas/List/Viewport/Content").WorldRect();
    const engine::Rect first = Find("Canvas/List/Viewport/Content/Hair").WorldRect();
    const engine::Rect third = Find("Canvas/List/Viewport/Content/Necklace").WorldRect();
    const engine::Rect fourth = Find("Canvas/List/Viewport/Content/Gowns").WorldRect();
    EXPECT_FLOAT_EQ(fourth.x, first.x);
    EXPECT_FLOAT_EQ(fourth.y, first.y + 360);
    EXPECT_FLOAT_EQ(third.x, first.x + 630);
    EXPECT_NEAR(first.x - content.x, content.x + content.w - (third.x + third.w), 1e-3) << "centred";
    EXPECT_FLOAT_EQ(content.h, 5 * 340 + 4 * 20) << "13 entries make five rows";

    // The last row starts below the viewport; a drag brings it in.
    const char* last = "Canvas/List/Viewport/Content/Pets";
    const engine::Vec2 before = CenterOf(last);
    EXPECT_EQ(PointerInput::ObjectAt(before), nullptr) << "clipped away";
    const engine::Vec2 from = CenterOf("Canvas/List/Viewport/Content/Gowns");
    PointerInput::Press(from);
    for (int i = 1; i <= 10; ++i) {
        PointerInput::Move({from.x, from.y - i * 6.0f});
        Step(1);
    }
    PointerInput::Release({from.x, from.y - 60});
    Run(2);
    EXPECT_LT(CenterOf(last).y, before.y);
    EXPECT_EQ(PointerInput::ObjectAt(CenterOf(last)), &Find(last));
}

// Once a screen has settled - its texts rasterised, its art loaded - a frame allocates nothing, idle or
// with its list coasting after a fling (over entries it has shown before).
// (The ads the scene carries finish starting up and loading within a few seconds; their callbacks are not
// frames of the screen.)
struct SettledCase {
    const char* name;
    bool fling;
};

class SettledShowcase : public ShowcaseScene, public ::testing::WithParamInterface<SettledCase> {};

TEST_P(SettledShowcase, FramesAllocateNothing) {
    Step(360);
    if (GetParam().fling) {
        // Every entry shown once first, so the coasting list meets no art or caption for the first time.
        engine::SceneObject& content = Find("Canvas/List/Viewport/Content");
        for (float y = 0; y > -content.RectSize().y; y -= 200) {
            content.localOffset.y = y;
            Step(1);
        }
        content.localOffset.y = 0;
        Step(1);
        const engine::Vec2 at = CenterOf("Canvas/List");
        PointerInput::Press(at);
        for (int i = 1; i <= 4; ++i) {
            PointerInput::Move({at.x, at.y - 6.0f * i});
            Step(1);
        }
        PointerInput::Release({at.x, at.y - 24});
    }
    Step(3);
    ASSERT_TRUE(!GetParam().fling || Get<ScrollView>("Canvas/List").velocity() != engine::Vec2{}) << "the list coasts";
    const long before = testing_support::ThreadAllocations();
    Step(30);
    EXPECT_EQ(testing_support::ThreadAllocations() - before, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, SettledShowcase,
                         ::testing::Values(SettledCase{"Idle", false}, SettledCase{"Coasting", true}),
                         [](const ::testing::TestParamInfo<SettledCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::testing

// The showcase scene works as a player would try it: its buttons open and close the panel and fill the
// bar, the locked button does nothing, and the widgets show where the scene puts them.
#include "platform/engine/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

class ShowcaseScene : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // The game's own assets, with the test root first for the font.
        engine::Resources::SetRoots({root_, STYLEDUEL_ASSETS_DIR});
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
    engine::GameObject& panel = Find("Canvas/Panel");
    Image& bar = Get<Image>("Canvas/BarFrame/Bar");
    Tap("Canvas/Buttons/LockedBtn");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.65f);
    Tap("Canvas/Buttons/OpenBtn");
    EXPECT_TRUE(panel.activeSelf());
    Tap("Canvas/Buttons/FillBtn");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.65f) << "the open panel covers the buttons";
    Tap("Canvas/Panel/Window/CloseBtn");
    EXPECT_FALSE(panel.activeSelf());
    Tap("Canvas/Buttons/FillBtn");
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
    EXPECT_EQ(Get<Text>("Canvas/BarFrame/Caption").text, "Loading 100%");
    Tap("Canvas/Grid/Shoes");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f) << "grid entries are buttons made from the template";
}

TEST_F(ShowcaseScene, GridEntriesSitInThreeColumns) {
    const engine::Rect grid = Find("Canvas/Grid").WorldRect();
    const engine::Rect dress = Find("Canvas/Grid/Dress").WorldRect();
    const engine::Rect hat = Find("Canvas/Grid/Hat").WorldRect();
    const engine::Rect bag = Find("Canvas/Grid/Bag").WorldRect();
    EXPECT_FLOAT_EQ(dress.y, grid.y + 10);
    EXPECT_FLOAT_EQ(hat.x, dress.x);
    EXPECT_FLOAT_EQ(hat.y, dress.y + 320);
    EXPECT_FLOAT_EQ(bag.x, dress.x + 640);
    EXPECT_NEAR(dress.x - grid.x, grid.x + grid.w - (bag.x + bag.w), 1e-3) << "centred";
}

}  // namespace
}  // namespace ui::testing

// Grid and line layouts put their children where a list or a row of buttons expects them.
#include <functional>
#include <string>

#include "engine/ui/column_layout.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Builds a group with children from JSON, runs the layout pass and compares where the children end
// up with positions worked out by hand. LoadGroup makes the scene and refreshes once; Corner and
// Size then read the result, corners being relative to the group. Layout::Refresh runs the pass
// directly, so no test here has to step a frame. A parameterised suite makes one change at a time
// after the layout has settled, and a last test nests one group in another.
class ChildLayouts : public UiTest {
public:
    // A group at (100, 100), 1000 x 800, with five 100 x 50 children (the third inactive when asked).
    void LoadGroup(const std::string& component, bool hideThird = false) {
        std::string children;
        for (int i = 0; i < 5; ++i)
            children += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
                        R"(", "rect": {"size": [100, 50]})" + (hideThird && i == 2 ? R"(, "shown": false)" : "") + "}";
        // The component text is pasted in as it stands, so it has to be a complete JSON object,
        // braces included.
        Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "G", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1000, 800]}, "position": [100, 100, 0],
           "components": [)" + component + R"(], "children": [)" + children + "]}]}]}");
        Layout::Refresh();
    }
    engine::Vec2 Corner(int i) {
        const engine::Rect r = Find("Canvas/G/C" + std::to_string(i)).WorldRect();
        return {r.x - 100, r.y - 100};  // from the group's corner
    }
    engine::Vec2 Size(int i) { return Find("Canvas/G/C" + std::to_string(i)).RectSize(); }
};

TEST_F(ChildLayouts, GridPlacesCellsFromItsStartCorner) {
    struct Case {
        const char* grid;
        engine::Vec2 corners[5];
    };
    const std::string base = R"("type": "GridLayout", "cellSize": [200, 100], "spacing": [10, 20], "padding": {"left": 5, "top": 7})";
    // A column step is 200 + 10 and a row step 100 + 20, from the padding at (5, 7): 5, 215, 425
    // across and 7, 127, 247 down. The start corner mirrors the order within the cells in use, not
    // across the group's full width, so upperRight begins at 215. For upperCenter, two columns
    // take 410 of the 995 left by the padding; half of the remaining 585 is 292.5, and 5 more
    // gives 297.5.
    const Case cases[] = {
        {R"("constraint": "fixedColumnCount", "constraintCount": 2)", {{5, 7}, {215, 7}, {5, 127}, {215, 127}, {5, 247}}},
        {R"("constraint": "fixedColumnCount", "constraintCount": 2, "startCorner": "upperRight")",
         {{215, 7}, {5, 7}, {215, 127}, {5, 127}, {215, 247}}},
        {R"("constraint": "fixedColumnCount", "constraintCount": 2, "startCorner": "lowerLeft")",
         {{5, 247}, {215, 247}, {5, 127}, {215, 127}, {5, 7}}},
        {R"("constraint": "fixedRowCount", "constraintCount": 2, "startAxis": "vertical")",
         {{5, 7}, {5, 127}, {215, 7}, {215, 127}, {425, 7}}},
        // As many columns as fit in 1000 - 5: four of 200 with 10 between.
        {R"("constraint": "flexible")", {{5, 7}, {215, 7}, {425, 7}, {635, 7}, {5, 127}}},
        {R"("constraint": "fixedColumnCount", "constraintCount": 2, "childAlignment": "upperCenter")",
         {{297.5f, 7}, {507.5f, 7}, {297.5f, 127}, {507.5f, 127}, {297.5f, 247}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        engine::Engine::Reset();
        LoadGroup("{" + base + ", " + c.grid + "}");
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Corner(i).x, c.corners[i].x, 1e-3) << "child " << i;
            EXPECT_NEAR(Corner(i).y, c.corners[i].y, 1e-3) << "child " << i;
            EXPECT_EQ(Size(i), (engine::Vec2{200, 100}));
        }
    }
}

TEST_F(ChildLayouts, GridSkipsInactiveChildrenAndFitsItsHeight) {
    LoadGroup(R"({"type": "GridLayout", "cellSize": [200, 100], "spacing": [10, 20], "constraint": "fixedColumnCount",
                 "constraintCount": 2, "padding": {"top": 10, "bottom": 30}, "fitHeight": true})", true);
    // C3 takes the third place, the start of the second row: 10 + 100 + 20 = 130.
    EXPECT_EQ(Corner(3), (engine::Vec2{0, 130})) << "the hidden third leaves no hole";
    EXPECT_EQ(Corner(4), (engine::Vec2{210, 130}));
    EXPECT_FLOAT_EQ(Find("Canvas/G").RectSize().y, 10 + 100 + 20 + 100 + 30);
    // Five children need three rows, so the fitted height grows from 260 to 380.
    Find("Canvas/G/C2").SetShown(true);
    Layout::Refresh();
    EXPECT_FLOAT_EQ(Find("Canvas/G").RectSize().y, 10 + 3 * 100 + 2 * 20 + 30);
}

TEST_F(ChildLayouts, LinesStackChildrenWithSpacingAndAlignment) {
    struct Case {
        const char* group;
        engine::Vec2 first, second;
        engine::Vec2 size;  // of a child
    };
    // The line's length decides where it starts: for lowerRight it is 5 x 50 + 4 x 10 = 290, so
    // the first child is at 800 - 290 = 510 and the next 60 lower. The centred row is 540 long and
    // starts at (1000 - 540) / 2 = 230. stretchChildren acts across the line only: column children
    // become 1000 - 20 - 30 = 950 wide but stay 50 high.
    const Case cases[] = {
        {R"({"type": "ColumnLayout", "spacing": 10, "padding": {"left": 20, "top": 30}})", {20, 30}, {20, 90}, {100, 50}},
        {R"({"type": "ColumnLayout", "spacing": 10, "childAlignment": "lowerRight"})", {900, 510}, {900, 570}, {100, 50}},
        {R"({"type": "ColumnLayout", "stretchChildren": true, "padding": {"left": 20, "right": 30}})", {20, 0}, {20, 50},
         {950, 50}},
        {R"({"type": "RowLayout", "spacing": 10, "childAlignment": "middleCenter"})", {230, 375}, {340, 375},
         {100, 50}},
        {R"({"type": "RowLayout", "stretchChildren": true, "padding": {"top": 100, "bottom": 100}})", {0, 100},
         {100, 100}, {100, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        engine::Engine::Reset();
        LoadGroup(c.group);
        EXPECT_EQ(Corner(0), c.first);
        EXPECT_EQ(Corner(1), c.second);
        EXPECT_EQ(Size(1), c.size);
    }
}

TEST_F(ChildLayouts, FittedLineTellsItsLength) {
    LoadGroup(R"({"type": "ColumnLayout", "spacing": 10, "padding": {"top": 5, "bottom": 5}, "fitHeight": true})", true);
    // Four children are shown, so four heights and three gaps count: 240 with the padding.
    EXPECT_FLOAT_EQ(Find("Canvas/G").RectSize().y, 5 + 4 * 50 + 3 * 10 + 5);
    EXPECT_EQ(Corner(3), (engine::Vec2{0, 5 + 2 * 60}));
}


// The layout pass runs only when something it reads changed: each change below must still show at the
// next refresh, whether it came through the tree, a rect or a group's settings (written as fields, as the
// driver does, or set in code that says so).
struct LayoutChange {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    std::function<void(ChildLayouts&)> change;
    engine::Vec2 fourthCorner;  // of C3 afterwards
};

// Adds the parameter to the ChildLayouts helpers, which are public so that the lambdas below,
// standing outside any class, can call them.
class LayoutChanges : public ChildLayouts, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutChanges, ShowAtTheNextRefresh) {
    LoadGroup(R"({"type": "ColumnLayout", "spacing": 10})");
    // Three steps of 50 + 10. Every case expects something other than 180, so a change that goes
    // unnoticed can't pass.
    ASSERT_EQ(Corner(3), (engine::Vec2{0, 180}));
    Layout::Refresh();  // settled: nothing to do
    GetParam().change(*this);
    Layout::Refresh();
    EXPECT_EQ(Corner(3), GetParam().fourthCorner);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutChanges,
    ::testing::Values(
        LayoutChange{"SpacingSetInCode",
                     [](ChildLayouts& t) {
                         // Code that sets the member follows up with MarkSettingsChanged; the next
                         // case writes it as a field and makes no such call. A step is now 50 +
                         // 20, so C3 lands at 210.
                         auto& group = t.Get<ColumnLayout>("Canvas/G");
                         group.spacing = 20;
                         group.MarkSettingsChanged();
                     },
                     {0, 210}},
        LayoutChange{"SpacingWrittenAsField", [](ChildLayouts& t) { t.WriteField(t.Get<ColumnLayout>("Canvas/G"), "spacing", 20); },
                     {0, 210}},
        LayoutChange{"PaddingWrittenAsField",
                     [](ChildLayouts& t) { t.WriteField(t.Get<ColumnLayout>("Canvas/G"), "padding", {{"top", 7}}); }, {0, 187}},
        LayoutChange{"ChildHidden", [](ChildLayouts& t) { t.Find("Canvas/G/C1").SetShown(false); }, {0, 120}},
        LayoutChange{"ChildResized", [](ChildLayouts& t) { t.Find("Canvas/G/C0").rect().sizeOffset.y = 80; }, {0, 210}},
        LayoutChange{"ChildMovedFirst", [](ChildLayouts& t) { t.Find("Canvas/G/C3").SetChildOrder(0); }, {0, 0}},
        LayoutChange{"ChildAddedInFront",
                     [](ChildLayouts& t) {
                         // Moved from the end of the group to the front, the new child pushes C3
                         // down by one more step of 60, to 240.
                         engine::SceneObject* extra = engine::World::Get().CreateObject("Extra", &t.Find("Canvas/G"));
                         extra->rect().sizeOffset = {100, 50};
                         extra->SetChildOrder(0);
                     },
                     {0, 240}},
        LayoutChange{"ChildDestroyed",
                     [](ChildLayouts& t) {
                         // The flush completes the destruction here, in place of stepping a frame,
                         // so the refresh sees four children.
                         engine::World::Get().Destroy(&t.Find("Canvas/G/C0"));
                         engine::World::Get().FlushDestroyed();
                     },
                     {0, 120}}),
    [](const ::testing::TestParamInfo<LayoutChange>& info) { return std::string(info.param.name); });

// A list that stretches its rows, each row laying out its own children across its width: a change of the
// list's width reaches the row's children in the same refresh.
TEST_F(ChildLayouts, NestedGroupsSettleInOneRefresh) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [600, 400]},
       "components": [{"type": "ColumnLayout", "stretchChildren": true}], "children": [
        {"name": "Row", "rect": {"size": [100, 100]},
         "components": [{"type": "RowLayout", "childAlignment": "upperRight"}],
         "children": [{"name": "Cell", "rect": {"size": [50, 50]}}]}]}]}]})");
    Layout::Refresh();
    EXPECT_FLOAT_EQ(Find("Canvas/List/Row/Cell").WorldRect().x, 550);
    // The cell's place depends on the row's width, and that on the list's. The new width has to
    // get through both groups in one refresh: the row becomes 800 wide and its right-aligned cell
    // moves from 600 - 50 = 550 to 750.
    Find("Canvas/List").rect().sizeOffset.x = 800;
    Layout::Refresh();
    EXPECT_FLOAT_EQ(Find("Canvas/List/Row").RectSize().x, 800);
    EXPECT_FLOAT_EQ(Find("Canvas/List/Row/Cell").WorldRect().x, 750);
}

}  // namespace
}  // namespace ui::testing

// Scroll views: a drag moves the content with the finger and does not click the row it started on; the
// content coasts and springs back inside; rows outside the viewport are neither drawn nor pressable.
#include <vector>

#include "engine/registry.h"
#include "engine/time.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/scroll_view.h"
#include "support/case_name.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Drives a scroll view with simulated fingers and a mouse wheel, then checks the content's offset,
// the clicks its rows counted, the pixels and the number of draw calls. Pointer events are sent
// first and a Step after them lets the view respond. The offset is 0 at the top and falls as the
// list scrolls, down to -3000 for 4000 units of rows in a 1000 unit viewport. A click goes from a
// row's Button to the RowProbe on the same row. Long lists are drawn into a renderer that merely
// counts calls, which tells skipped rows from clipped ones.
class RowProbe : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// Registers Count under the name that the Button's onClick in ListScene calls; the two strings
// must stay the same.
STYLEDUEL_TEST_COMPONENT(RowProbe) { t.Method("Count", &RowProbe::Count); }

// A list 800 x 1000 at (100, 100) holding 20 rows of 200: 4000 units of content. Rows from `hiddenFrom`
// up to `hiddenTo` are hidden; `layout` is the content's layout component.
std::string ListScene(int rows = 20, const std::string& layout = R"({"type": "ColumnLayout", "fitHeight": true})",
                      int hiddenFrom = 0, int hiddenTo = 0) {
    std::string children;
    // The rows are named Row0, Row1 and so on, the names that Clicks looks up. The comma goes
    // before a row, except the first, as JSON allows none after the last. hiddenTo itself is not
    // hidden, so the default 0, 0 hides nothing.
    for (int i = 0; i < rows; ++i)
        children += std::string(i ? "," : "") + R"({"template": "Row", "name": "Row)" + std::to_string(i) + "\"" +
                    (i >= hiddenFrom && i < hiddenTo ? R"(, "shown": false)" : "") + "}";
    // The content starts with no height and gets it from the layout's fitHeight. A row in view
    // makes two draws, its green Image and the blue stripe in its top 20 units, and the list's
    // background makes one more; the draw counts further down rest on this.
    return R"({"templates": {"Row": {"name": "Row", "rect": {"size": [800, 200]},
        "components": [{"type": "Image", "color": "#00ff00"}, {"type": "RowProbe"},
                       {"type": "Button", "onClick": [{"target": {"self": true}, "component": "RowProbe", "method": "Count"}]}],
        "children": [{"name": "Stripe", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 0], "pivot": [0.5, 0], "size": [0, 20]},
                      "components": [{"type": "Image", "color": "#0000ff"}]}]}},
      "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "List", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [800, 1000]}, "position": [100, 100, 0],
         "components": [{"type": "Image", "color": "#ff0000"},
                        {"type": "ScrollView", "content": {"child": "Content"}}],
         "children": [{"name": "Content", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 0], "pivot": [0.5, 0], "size": [0, 0]},
                       "components": [)" + layout + R"(],
                       "children": [)" + children + "]}]}]}]}";
}

class ScrollViewTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        Load(ListScene());
        // A frame passes first, so that the rows are laid out when a test reads or drags them.
        Step(1);
    }
    float ContentY() { return Find("Canvas/List/Content").localOffset.y; }
    int Clicks(int row) { return Get<RowProbe>("Canvas/List/Content/Row" + std::to_string(row)).clicks; }
    // A finger pressed at `from`, moved in `steps` frames to `to` (canvas units).
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool release = true) {
        // Each move has its own frame, so `steps` sets the finger's speed: 400 units in 4 steps is
        // 100 a frame. With `release` false the finger is still down on return, and the drag goes
        // on until the caller lifts it.
        PointerInput::Press(Screen(from));
        Step(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast avoids integer division, which would give 0 until the last step. At i ==
            // steps the fraction is 1 and the finger is exactly at `to`.
            PointerInput::Move(Screen(from + (to - from) * (static_cast<float>(i) / steps)));
            Step(1);
        }
        if (release) {
            PointerInput::Release(Screen(to));
            Step(1);
        }
    }
};

TEST_F(ScrollViewTest, ContentFitsItsRows) {
    EXPECT_FLOAT_EQ(Find("Canvas/List/Content").RectSize().y, 4000);
    EXPECT_FLOAT_EQ(Find("Canvas/List/Content/Row3").WorldRect().y, 100 + 600);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAndDoesNotClick) {
    Drag({500, 900}, {500, 500}, 8, false);
    EXPECT_FLOAT_EQ(ContentY(), -400) << "the content keeps to the finger";
    PointerInput::Release(Screen({500, 500}));
    Step(1);
    // Row 4 starts at canvas 900 and moves up 400 with the finger, so the finger is still on it at
    // the release; the drag is what keeps this from being a click. Row 2 lay at 500..700 before
    // the scroll.
    EXPECT_EQ(Clicks(4), 0) << "the row the drag started on";
    EXPECT_EQ(Clicks(2), 0) << "the row it ended on";
}

TEST_F(ScrollViewTest, ASmallWobbleStillClicks) {
    // The press is 350 units into the content, on row 1 (200..400). The finger moves about 11
    // units and lifts on the same row, too little to count as a drag.
    Drag({500, 450}, {505, 460}, 2);
    EXPECT_EQ(Clicks(1), 1);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollViewTest, ASecondFingerDoesNotTakeOverTheDrag) {
    PointerInput::Press(Screen({500, 900}), 1);
    PointerInput::Move(Screen({500, 700}), 1);
    Step(1);
    // Finger 2 lands on the list during finger 1's drag and moves 500 units down. If the list
    // followed it, the offset would rise instead of staying at 700 - 900 = -200.
    PointerInput::Press(Screen({300, 300}), 2);
    PointerInput::Move(Screen({300, 800}), 2);
    Step(1);
    EXPECT_FLOAT_EQ(ContentY(), -200) << "the first finger keeps the list";
    PointerInput::Move(Screen({500, 600}), 1);
    Step(1);
    EXPECT_FLOAT_EQ(ContentY(), -300);
    PointerInput::Release(Screen({300, 800}), 2);
    PointerInput::Release(Screen({500, 600}), 1);
    Step(1);
    EXPECT_FALSE(Get<ScrollView>("Canvas/List").dragging());
}

TEST_F(ScrollViewTest, ReleasedContentCoastsToAStopEvenWhileTheGameIsPaused) {
    // With a time scale of 0 the coasting has to run on time that is not scaled.
    engine::Time::SetTimeScale(0);
    Drag({500, 1000}, {500, 600}, 4);
    const float released = ContentY();
    Step(5);
    const float coasting = ContentY();
    EXPECT_LT(coasting, released - 10) << "inertia carries the flick on";
    Run(6);
    const float stopped = ContentY();
    Step(10);
    EXPECT_FLOAT_EQ(ContentY(), stopped) << "and dies away";
    // The comparison is with exactly zero, so a speed that merely shrinks from frame to frame is
    // not enough; it has to end at zero.
    EXPECT_EQ(Get<ScrollView>("Canvas/List").velocity(), (engine::Vec2{}));
    // The end is 1000 of viewport less 4000 of content; the 0.01 allows for rounding.
    EXPECT_GE(stopped, -3000.01f) << "never left past the end";
}

TEST_F(ScrollViewTest, OverscrollStretchesThenSpringsBack) {
    Drag({500, 200}, {500, 800}, 6, false);
    const float stretched = ContentY();
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 600) << "past the edge the content lags the finger";
    PointerInput::Release(Screen({500, 800}));
    Run(1.5f);
    EXPECT_NEAR(ContentY(), 0, 0.5f);

    // The content is back within half a unit of the top, so the same drag can be repeated, this
    // time with no stretch allowed.
    Get<ScrollView>("Canvas/List").movementType = MovementType::clamped;
    Drag({500, 200}, {500, 800}, 6, false);
    EXPECT_FLOAT_EQ(ContentY(), 0) << "clamped content stops at the edge";
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreClippedAndLetPressesThrough) {
    // Scrolled up by 100, row 5 spans 1000..1200: half in the viewport, which ends at 1100.
    Drag({500, 800}, {500, 700}, 4);
    // Drag lifts the finger, which can leave the content coasting. Stopping it keeps row 5 in
    // place while the pixel and press checks probe it, 50 units to either side of the viewport's
    // end.
    Get<ScrollView>("Canvas/List").StopMovement();
    Step(1);
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {500, 1050}), kGreen) << "inside the viewport";
    EXPECT_EQ(At(frame, {500, 1150}), kBlack) << "the rest of the row is clipped";
    EXPECT_EQ(PointerInput::ObjectAt(Screen({500, 1150})), nullptr) << "and takes no press";
    TapCanvas({500, 1150});
    EXPECT_EQ(Clicks(5), 0);
}

TEST_F(ScrollViewTest, AMaskedViewportClipsTheContentButNotTheFrame) {
    // SetUp has already loaded the 20 row list; this test starts over with a scene of its own.
    engine::Engine::Reset();
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [800, 1000]}, "position": [100, 100, 0],
       "components": [{"type": "Image", "color": "#ff0000"},
                      {"type": "ScrollView", "content": {"child": "Viewport/Content"}, "viewport": {"child": "Viewport"}}],
       "children": [{"name": "Viewport", "rect": {"stretch": true, "size": [-200, -200]}, "components": [{"type": "ClipArea"}],
         "children": [{"name": "Content", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 0], "pivot": [0.5, 0], "size": [0, 3000]},
                       "position": [0, -100, 0], "components": [{"type": "Image", "color": "#00ff00"}]}]}]}]}]})");
    // The viewport is 200 units smaller than the list each way, which leaves a red frame around
    // it. The content's offset of -100 lifts its top to canvas 100, so (500, 150) lies within the
    // content's rect but outside the viewport, and both the pixel and the press there belong to
    // the list.
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {150, 150}), kRed) << "the frame around the viewport";
    EXPECT_EQ(At(frame, {500, 250}), kGreen) << "content inside the viewport";
    EXPECT_EQ(At(frame, {500, 150}), kRed) << "content above the viewport is clipped";
    EXPECT_EQ(PointerInput::ObjectAt(Screen({500, 150})), &Find("Canvas/List")) << "a press there reaches the frame";
}

TEST_F(ScrollViewTest, MouseWheelScrollsWithinTheEnds) {
    PointerInput::Scroll(Screen({500, 500}), {0, -120});
    Step(1);
    EXPECT_FLOAT_EQ(ContentY(), -120);
    // From -120 a wheel step of 1000 would reach 880. The content stops at 0 within the frame,
    // without the stretch that a drag gives.
    PointerInput::Scroll(Screen({500, 500}), {0, 1000});
    Step(1);
    EXPECT_FLOAT_EQ(ContentY(), 0) << "not past the top";
}

// Counts what the scene asks to draw.
class CountingRenderer : public engine::Renderer {
public:
    // Textures and filled rects count alike, so the total does not depend on which call an Image
    // makes.
    int draws = 0;
    void BeginFrame(engine::Color) override {}
    void DrawTexture(const engine::Texture&, const engine::Rect&, const engine::Rect&, const engine::DrawOptions&) override { ++draws; }
    void FillRect(const engine::Rect&, engine::Color) override { ++draws; }
    void Present() override {}
    engine::Size OutputSize() const override { return UiTest::kOutput; }
    engine::Image ReadPixels() override { return {}; }
    // The counted scenes use flat colours and name no art, so the null textures returned here are
    // enough.
    engine::TexturePtr CreateTexture(int, int, std::span<const std::uint8_t>) override { return nullptr; }
    engine::TexturePtr LoadTexture(const std::filesystem::path&, std::string&) override { return nullptr; }
    engine::TexturePtr DecodeTexture(std::span<const std::uint8_t>, std::string&) override { return nullptr; }

protected:
    // Clips are ignored, so a row that is drawn out of view and then clipped away still adds to
    // the count.
    void ApplyClip(const std::optional<engine::Rect>&) override {}
};

TEST_F(ScrollViewTest, LongListsDrawOnlyTheVisibleRows) {
    engine::Engine::Reset();
    Load(ListScene(500));
    Step(1);
    CountingRenderer counter;
    engine::Services& s = engine::Services::Get();
    // Rows 0 to 4 fill the viewport's 1000 units. Row 5 begins exactly at its end, and merely
    // touching the edge does not count as being in view.
    SceneRenderer::DrawScene(counter, *s.textures, *s.text);
    // The background, then 5 rows in view with their stripes; all 500 rows would be 1000 draws.
    EXPECT_EQ(counter.draws, 1 + 5 * 2);
}

// Long lists are searched for the entries in view: whichever way they run, however far they are scrolled,
// and with long runs of hidden entries, exactly the entries in view are drawn.
struct LongList {
    const char* name;
    std::string layout;
    int rows, hiddenFrom, hiddenTo;
    float scrolled;  // content offset, canvas units
    int draws;       // the background, and each entry in view with its stripe (at the entry's top)
};
class LongLists : public ScrollViewTest, public ::testing::WithParamInterface<LongList> {};

TEST_P(LongLists, DrawExactlyTheEntriesInView) {
    const LongList& c = GetParam();
    engine::Engine::Reset();
    Load(ListScene(c.rows, c.layout, c.hiddenFrom, c.hiddenTo));
    Step(1);
    // Set directly and not by a drag, so no speed is left over. The offset has to lie within the
    // content's ends, or the view may pull it back in the next Step.
    Find("Canvas/List/Content").localOffset.y = c.scrolled;
    Step(1);
    CountingRenderer counter;
    engine::Services& s = engine::Services::Get();
    SceneRenderer::DrawScene(counter, *s.textures, *s.text);
    EXPECT_EQ(counter.draws, c.draws);
}

// The closing brace is left off so that a table row can add keys before it. This string must be
// defined above kLongLists, which reads it while being initialised.
const std::string kGrid = R"({"type": "GridLayout", "cellSize": [160, 200], "constraint": "fixedColumnCount",
    "constraintCount": 5, "fitHeight": true)";
// Half a row off, the view covers 20100..21100 of the content: rows 100 to 105 are in it, but row
// 100's stripe at 20000..20020 is not, which gives 1 + 6 + 5. The grids show 5 lines of 5 entries;
// filled from the lower corner, the entries run upwards, so positions fall as the index grows.
// Hidden rows take no space: with 100..399 hidden, an offset of 150 rows starts the view at row
// 450.
const LongList kLongLists[] = {
    {"column scrolled to its middle", R"({"type": "ColumnLayout", "fitHeight": true})", 500, 0, 0, -250 * 200, 1 + 5 * 2},
    {"column scrolled to its end", R"({"type": "ColumnLayout", "fitHeight": true})", 500, 0, 0, -495 * 200, 1 + 5 * 2},
    {"column half a row off (the first row's stripe out of view)", R"({"type": "ColumnLayout", "fitHeight": true})", 500, 0, 0, -100 * 200 - 100, 1 + 6 + 5},
    {"grid of five scrolled to its middle", kGrid + "}", 500, 0, 0, -50 * 200, 1 + 25 * 2},
    {"grid filled from its lower corner", kGrid + R"(, "startCorner": "lowerLeft"})", 500, 0, 0, -50 * 200, 1 + 25 * 2},
    {"column with a long hidden run", R"({"type": "ColumnLayout", "fitHeight": true})", 500, 100, 400, -150 * 200, 1 + 5 * 2},
    {"column hidden before its view", R"({"type": "ColumnLayout", "fitHeight": true})", 500, 0, 300, -50 * 200, 1 + 5 * 2},
};
INSTANTIATE_TEST_SUITE_P(Table, LongLists, ::testing::ValuesIn(kLongLists), support::ByName());

}  // namespace
}  // namespace ui::testing

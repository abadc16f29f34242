// Labels are rasterised once and again only when what they show changes.
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Checks when a label gets a new texture and how its text fits its rect. Each test loads a
// one-label scene from inline JSON, draws a frame so that the label has a texture, then changes
// the component directly and looks at the texture after further frames. On the fixture's output
// ten canvas units make one pixel, so sizes in the JSON are ten times the pixel sizes checked.
class TextLabels : public UiTest {};

TEST_F(TextLabels, RasteriseOnlyWhenTheTextOrItsStyleChanges) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [800, 300]},
       "components": [{"type": "Text", "text": "Coins 100", "fontSize": 120}]}]}]})");
    Text& label = Get<Text>("Canvas/Label");
    Frame();
    const engine::TexturePtr first = label.texture();
    ASSERT_NE(first, nullptr);

    struct Case {
        const char* change;
        void (*apply)(Text&, engine::SceneObject&);
        bool rasterised;
    };
    // The cases run in order on one label and keep their changes. Setting "Coins 100" again must
    // therefore come before "Coins 200"; after it, the same call would be a real change.
    const Case cases[] = {
        {"nothing", [](Text&, engine::SceneObject&) {}, false},
        {"the colour (a tint)", [](Text& t, engine::SceneObject&) { t.color = {1, 0, 0, 1}; }, false},
        {"the object's scale (an entrance)", [](Text&, engine::SceneObject& o) { o.localScale = {0.5f, 0.5f, 1}; }, false},
        {"the same text again", [](Text& t, engine::SceneObject&) { t.SetText("Coins 100"); }, false},
        {"the text", [](Text& t, engine::SceneObject&) { t.SetText("Coins 200"); }, true},
        {"the size", [](Text& t, engine::SceneObject&) { t.fontSize = 60; }, true},
        {"the alignment", [](Text& t, engine::SceneObject&) { t.alignment = Alignment::middleRight; }, true},
    };
    for (const Case& c : cases) {
        const engine::TexturePtr before = label.texture();
        c.apply(label, Find("Canvas/Label"));
        Frame();
        Frame();
        EXPECT_EQ(label.texture() != before, c.rasterised) << c.change;
    }
}

TEST_F(TextLabels, WrapToTheRectWidth) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [500, 1000]},
       "components": [{"type": "Text", "text": "one two three four five six", "fontSize": 80}]}]}]})");
    Frame();
    Text& label = Get<Text>("Canvas/Label");
    ASSERT_NE(label.texture(), nullptr);
    // A rect width of 500 is 50 pixels and font size 80 is 8, so a height above 16 pixels is more
    // than two font sizes.
    EXPECT_LE(label.texture()->Width(), 50) << "no wider than the rect's 50 pixels";
    EXPECT_GT(label.texture()->Height(), 2 * 8) << "several lines";
    // The same words in one line need more than the rect's 50 pixels, which shows that wrapping
    // kept them inside before.
    label.wrap = false;
    Frame();
    EXPECT_GT(label.texture()->Width(), 50);
}

}  // namespace
}  // namespace ui::testing

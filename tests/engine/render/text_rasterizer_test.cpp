// Text rasterised with the game's font: plausible sizes, wrapping, the per-widget cache and a missing font.
#include "engine/render/text_rasterizer.h"

#include "offscreen_fixture.h"

namespace engine::testing {
namespace {

// Renders text with a real font file and checks sizes, pixels and log lines. The fixture builds a
// rasteriser on the offscreen renderer and hands it a resolver for asset paths, so a font is found
// under the test's own root. The tests share a starting style, change parts of it and render
// again, comparing the results with each other or with bounds taken from the point size.
// CachedText sits on top of the rasteriser and is tested by whether it hands back the same
// texture.
class TextRasterizerTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Needs the base set-up to have run: it creates the renderer and the root in which the
        // font path is looked up.
        text_ = backend::CreateTextRasterizer(*renderer_, [](std::string_view path) { return Resources::Resolve(path); });
        style_.font = "fonts/Quicksand-Bold.ttf";
        style_.pointSize = 20;
    }
    void TearDown() override {
        // The rasteriser was made from the renderer, so it goes first; the base tear-down destroys
        // the renderer.
        text_.reset();
        OffscreenTest::TearDown();
    }
    std::unique_ptr<TextRasterizer> text_;
    TextStyle style_;
};

TEST_F(TextRasterizerTest, OneLineHasAPlausibleSizeAndDrawsPixels) {
    const RenderedText hello = text_->Render(style_, "Hello");
    ASSERT_NE(hello.texture, nullptr);
    EXPECT_EQ(hello.texture->GetSize(), hello.size);
    // Five glyphs at 20pt: each between a quarter and a whole em wide.
    EXPECT_GT(hello.size.w, 5 * 5);
    EXPECT_LT(hello.size.w, 5 * 20);
    EXPECT_GE(hello.size.h, 20);
    EXPECT_LT(hello.size.h, 40);
    EXPECT_EQ(text_->MeasureLine(style_, "Hello"), hello.size);

    const RenderedText longer = text_->Render(style_, "Hello, Hello");
    // The longer text holds the word twice plus a comma and a space, hence more than double the
    // width.
    EXPECT_GT(longer.size.w, 2 * hello.size.w);

    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->DrawTexture(*hello.texture, {}, {0, 0, float(hello.size.w), float(hello.size.h)});
    // The count takes exact white, so the blended pixels on glyph edges do not add to it.
    EXPECT_GT(CountIn(renderer_->ReadPixels(), kWhite, 0, 0, hello.size.w, hello.size.h), 20);
}

TEST_F(TextRasterizerTest, WrapWidthBreaksIntoLines) {
    const std::string sentence = "Pick a dress for the red carpet";
    // Measured before a wrap width is set, as the one-line height to compare with.
    const int oneLine = text_->Render(style_, sentence).size.h;
    style_.wrapWidth = 90;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        style_.align = align;
        const RenderedText wrapped = text_->Render(style_, sentence);
        EXPECT_LE(wrapped.size.w, 90);
        // At least three lines, with 2 pixels of slack: a line height of 25 would ask for 73.
        EXPECT_GE(wrapped.size.h, 3 * text_->LineHeight(style_) - 2);
        EXPECT_GT(wrapped.size.h, oneLine);
    }
}

// A text far longer than any label (9 MB once crashed the font library; 100,000 characters took seconds to
// lay out) is drawn as its first 4096 bytes, cut between whole characters, with a log line.
TEST_F(TextRasterizerTest, AHugeTextIsDrawnAsItsFirstPartWithALogLine) {
    style_.wrapWidth = 300;
    // The two bytes of the last character are the 4096th and 4097th. A cut after 4096 bytes would
    // split it, so the text has to end at 4095.
    std::string huge = std::string(4095, 'a') + "\xC3\xA9";  // an 'é' across the cut
    huge.resize(9 * 1024 * 1024, 'b');
    ClearLog();
    const RenderedText drawn = text_->Render(style_, huge);
    ASSERT_NE(drawn.texture, nullptr);
    EXPECT_EQ(drawn.size, text_->Render(style_, std::string(4095, 'a')).size);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines()[0], "Text of 9437184 bytes is drawn as its first 4095 bytes");
    // Measuring has to cut at the same place as rendering, or a layout would reserve room for text
    // that is not drawn.
    EXPECT_EQ(text_->MeasureLine(style_, huge), text_->MeasureLine(style_, std::string(4095, 'a')));
}

TEST_F(TextRasterizerTest, CachedTextRendersAgainOnlyOnChange) {
    CachedText label;
    const TexturePtr first = label.Get(*text_, style_, "100").texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(label.Get(*text_, style_, "100").texture, first);

    const TexturePtr changedText = label.Get(*text_, style_, "200").texture;
    EXPECT_NE(changedText, first);
    style_.pointSize = 30;
    // The text is the same as before; the changed point size alone must cause a new render.
    EXPECT_NE(label.Get(*text_, style_, "200").texture, changedText);
    label.Invalidate();
    EXPECT_NE(label.Get(*text_, style_, "200").texture, changedText);
}

TEST_F(TextRasterizerTest, EmptyTextAndMissingFontDrawNothing) {
    const RenderedText empty = text_->Render(style_, "");
    EXPECT_EQ(empty.texture, nullptr);
    EXPECT_EQ(empty.size.w, 0);
    // Empty text still has a height, so a layout can keep a line for it.
    EXPECT_GT(empty.size.h, 0);

    ClearLog();
    style_.font = "fonts/NoSuchFont.ttf";
    EXPECT_EQ(text_->Render(style_, "Hi").texture, nullptr);
    EXPECT_EQ(text_->Render(style_, "Hi again").texture, nullptr);
    EXPECT_EQ(text_->LineHeight(style_), 0);
    // Two renders and a height query with the missing font share one log line.
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0], "Font not found: fonts/NoSuchFont.ttf");
}

}  // namespace
}  // namespace engine::testing

// A frame of a small scene shows each widget where the scene puts it: plain and sprite images, a nine-
// sliced panel, filled bars, a label, draw order, hidden objects and turned objects.
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_image.h"
#include "support/case_name.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Writes small pictures to disk, loads scenes given as JSON, renders a frame and checks the
// colours at chosen canvas positions. The fixture supplies a green sprite and a bordered panel; a
// test that needs other art writes it before Load, so the file is there when the scene names it.
// Load comes before Frame, and a change made to a component at run time is seen in the next Frame.
// At takes canvas units, while frame.At takes pixels, ten units to one. The crop table stands
// apart: it calls CropPixels directly, without a scene.
class SceneRendering : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A green picture; a panel whose 100-pixel border is blue around a red middle.
        WritePng("art/green.png", 8, 8, [](int, int) { return kGreen; });
        // Border and middle are 100 pixels each, so the border that the scenes declare as [100,
        // 100, 100, 100] falls exactly on the change of colour, and a wrongly cut slice shows the
        // wrong colour.
        WritePng("art/panel.png", 300, 300, [](int x, int y) { return x < 100 || y < 100 || x >= 200 || y >= 200 ? kBlue : kRed; });
        // Log lines can still be read back without the echo: the missing art test counts them
        // through LogLines.
        engine::SetLogEcho(false);
    }
};

// Canvas unit 10 is one pixel of the 108x192 frame.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Band", "rect": {"anchorFrom": [0, 0], "anchorTo": [1, 0], "pivot": [0.5, 0], "size": [0, 200]},
   "components": [{"type": "Image", "color": "#ff0000"}]},
  {"name": "Sprite", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [300, 300]},
   "position": [100, 300, 0], "components": [{"type": "Image", "sprite": "art/green.png"}]},
  {"name": "Over", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]}, "position": [300, 400, 0],
   "components": [{"type": "Image", "color": "#0000ff"}]},
  {"name": "Panel", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [600, 400]}, "position": [100, 700, 0],
   "components": [{"type": "Image", "sprite": {"path": "art/panel.png", "border": [100, 100, 100, 100]}, "drawMode": "sliced"}]},
  {"name": "BarH", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [800, 100]}, "position": [100, 1200, 0],
   "components": [{"type": "Image", "color": "#00ff00", "drawMode": "filled", "fillLevel": 0.25}]},
  {"name": "BarV", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 400]}, "position": [900, 1300, 0],
   "components": [{"type": "Image", "sprite": "art/green.png", "drawMode": "filled", "fillMethod": "vertical", "fillLevel": 0.5}]},
  {"name": "Hidden", "shown": false, "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]}, "position": [600, 300, 0],
   "components": [{"type": "Image", "color": "#ffffff"}]},
  {"name": "Label", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1000, 200]}, "position": [0, 1700, 0],
   "components": [{"type": "Text", "text": "HELLO", "fontSize": 150, "alignment": "middleCenter", "color": "#ffffff"}]}
]}]})";

// One frame serves for all the checks here, so the widgets have areas of their own, apart from
// Sprite and Over: they share 300..400 by 400..600, which tests the draw order.
TEST_F(SceneRendering, WidgetsShowWhereTheSceneLaysThemOut) {
    Load(kScene);
    const engine::Image frame = Frame();
    // Stops the test on another width, since the spots and the pixel loops below count on ten
    // units to a pixel.
    ASSERT_EQ(frame.width, kOutput.w);
    struct Spot {
        const char* what;
        engine::Vec2 canvas;
        Pixel colour;
    };
    // The points lie on both sides of the edges that matter. The panel covers 100..700 by
    // 700..1100, so a border of 100 units leaves a red middle of 200..600 by 800..1000: x 150 is
    // blue and 250 red, 550 red and 650 blue. BarH spans 100..900, and a level of 0.25 fills 200
    // units, up to 300. BarV spans 1300..1700, and a level of 0.5 fills from 1500 down.
    const Spot spots[] = {
        {"band spans the top edge, left", {5, 5}, kRed},
        {"band spans the top edge, right", {1075, 195}, kRed},
        {"below the band is clear", {50, 250}, kBlack},
        {"sprite image", {150, 350}, kGreen},
        {"later sibling on top", {350, 450}, kBlue},
        {"sprite outside the overlap", {150, 550}, kGreen},
        {"sliced border keeps its width", {150, 750}, kBlue},
        {"sliced border ends at its width", {250, 850}, kRed},
        {"sliced middle stretches", {400, 900}, kRed},
        {"sliced border at the far edge", {650, 1050}, kBlue},
        {"sliced far border ends at its width", {550, 950}, kRed},
        {"horizontal bar filled from the left", {250, 1250}, kGreen},
        {"horizontal bar empty past its amount", {350, 1250}, kBlack},
        {"vertical bar empty at the top", {950, 1450}, kBlack},
        {"vertical bar filled from the bottom", {950, 1650}, kGreen},
        {"inactive objects do not draw", {700, 400}, kBlack},
    };
    for (const Spot& s : spots) EXPECT_EQ(At(frame, s.canvas), s.colour) << s.what;

    // The label leaves white ink inside its rect, centred.
    int ink = 0, inkLeft = 0;
    // The label's rect in pixels: 1000 x 200 units at (0, 1700) give columns 0..99 and rows
    // 170..189. Red above 200 picks nearly white pixels and leaves out the fainter edges of the
    // letters.
    for (int y = 170; y < 190; ++y)
        for (int x = 0; x < 100; ++x)
            if (frame.At(x, y).r > 200) {
                ++ink;
                if (x < 20) ++inkLeft;
            }
    // A low bound, because the exact count depends on the font and how it is smoothed.
    EXPECT_GT(ink, 20);
    EXPECT_EQ(inkLeft, 0) << "centred text keeps away from the left edge";
}

// The same bar is changed between frames without a reload, so a case also fails if the fill of the
// case before it stays behind.
TEST_F(SceneRendering, FillLevelFollowsRuntimeChanges) {
    Load(kScene);
    Image& bar = Get<Image>("Canvas/BarH");
    struct Case {
        float amount;
        int origin;
        int greenColumns;  // of the 80 pixels the bar spans
        int firstGreen;
    };
    // The bar covers pixels 10..89. Level 0.5 from origin 0 gives 40 columns starting at 10. Level
    // 0.25 from origin 1 gives 20 columns that end at the right edge, so the first is 90 - 20 =
    // 70. Level 2 is held to the full 80, and level 0 leaves no green, so `first` keeps its -1.
    for (Case c : {Case{0, 0, 0, -1}, Case{0.5f, 0, 40, 10}, Case{1, 0, 80, 10}, Case{0.25f, 1, 20, 70}, Case{2, 0, 80, 10}}) {
        bar.SetFillLevel(c.amount);
        bar.fillOrigin = c.origin;
        const engine::Image frame = Frame();
        int green = 0, first = -1;
        // Row 125 runs through the bar, which covers rows 120..129. The scan takes in the whole
        // frame width, so green that spills past the bar's ends changes the count.
        for (int x = 0; x < kOutput.w; ++x)
            if (frame.At(x, 125) == kGreen) {
                ++green;
                if (first < 0) first = x;
            }
        EXPECT_EQ(green, c.greenColumns) << "amount " << c.amount << " origin " << c.origin;
        EXPECT_EQ(first, c.firstGreen) << "amount " << c.amount << " origin " << c.origin;
    }
}

TEST_F(SceneRendering, ScaledAndTurnedObjectsDrawAroundTheirPivot) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Half", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "size": [400, 400]}, "position": [300, 300, 0],
       "scale": [0.5, 0.5, 1], "components": [{"type": "Image", "color": "#ff0000"}]},
      {"name": "Flipped", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "size": [400, 400]}, "position": [800, 300, 0],
       "rotation": [0, 90, 0], "components": [{"type": "Image", "color": "#ff0000"}]},
      {"name": "Turned", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "size": [600, 100]}, "position": [540, 1000, 0],
       "rotation": [0, 0, 90], "components": [{"type": "Image", "sprite": "art/green.png"}]}
    ]}]})");
    const engine::Image frame = Frame();
    // After this first one, the probes are points that would have another colour if the scale or
    // turn were ignored. Half shrinks from 100..500 to 200..400, so y 150 falls outside it. Turned
    // goes from 240..840 by 950..1050 to 490..590 by 700..1300, so (545, 750) gains the bar and
    // (780, 1000) loses it.
    EXPECT_EQ(At(frame, {300, 300}), kRed);
    EXPECT_EQ(At(frame, {300, 150}), kBlack) << "half scale around the centre";
    EXPECT_EQ(At(frame, {700, 300}), kBlack) << "turned edge-on about y, nothing shows";
    EXPECT_EQ(At(frame, {545, 750}), kGreen) << "a quarter turn stands the bar upright";
    EXPECT_EQ(At(frame, {780, 1000}), kBlack);
}

TEST_F(SceneRendering, TextureImagesShowTheirFileUntilATextureArrives) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Icon", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]},
       "components": [{"type": "TextureImage", "texturePath": "art/green.png"}]}]}]})");
    EXPECT_EQ(At(Frame(), {200, 200}), kGreen);
    // A downloaded icon replaces the bundled one.
    SDL_Surface* s = engine::testing::MakeSurface(2, 2, [](int, int) { return kBlue; });
    // The texture comes from the renderer that draws the frames, because an SDL texture belongs to
    // the renderer that made it. The surface is freed before the next frame, so the texture must
    // hold its own copy of the pixels.
    Get<TextureImage>("Canvas/Icon").SetTexture(backend::sdl::Native(media_->renderer()).CreateTexture(s));
    SDL_FreeSurface(s);
    EXPECT_EQ(At(Frame(), {200, 200}), kBlue);
}

TEST_F(SceneRendering, AspectKeepingPicturesFitOrCover) {
    // A 4:1 picture of four stripes: blue, red, green, blue.
    WritePng("art/stripes.png", 40, 10, [](int x, int) { return x < 10 || x >= 30 ? kBlue : x < 20 ? kRed : kGreen; });
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Fit", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [0, 0, 0],
       "components": [{"type": "Image", "sprite": "art/stripes.png", "keepAspect": true}]},
      {"name": "Cover", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [500, 0, 0],
       "components": [{"type": "Image", "sprite": "art/stripes.png", "coverAspect": true}]}
    ]}]})");
    // Fit scales the 40 x 10 picture to 400 x 100 at y 150..250, so y 20 is in the empty band.
    // Cover scales it to 1600 x 400 and shows the middle, 600..1000 of that width. Red covers
    // 400..800 and green 800..1200 there, so the rect is red on its left half and green on its
    // right.
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {50, 200}), kBlue) << "fitted: all four stripes, letterboxed";
    EXPECT_EQ(At(frame, {350, 200}), kBlue);
    EXPECT_EQ(At(frame, {200, 20}), kBlack) << "fitted: bands above and below";
    EXPECT_EQ(At(frame, {550, 20}), kRed) << "covering: the middle of the picture fills the rect";
    EXPECT_EQ(At(frame, {850, 380}), kGreen);
}

TEST_F(SceneRendering, CroppedPicturesShowOnlyTheirPart) {
    // Four stripes across a 4:1 picture: blue, red, green, blue (each a quarter).
    WritePng("art/stripes.png", 40, 10, [](int x, int) { return x < 10 || x >= 30 ? kBlue : x < 20 ? kRed : kGreen; });
    WritePng("art/panel.png", 300, 300, [](int x, int y) { return x < 100 || y < 100 || x >= 200 || y >= 200 ? kBlue : kRed; });
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Red", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [0, 0, 0],
       "components": [{"type": "Image", "sprite": "art/stripes.png", "cropRect": [0.25, 0, 0.25, 1]}]},
      {"name": "Fit", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [500, 0, 0],
       "components": [{"type": "Image", "sprite": "art/stripes.png", "cropRect": [0.25, 0, 0.5, 1], "keepAspect": true}]},
      {"name": "Beyond", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [0, 500, 0],
       "components": [{"type": "Image", "sprite": "art/stripes.png", "cropRect": [0.5, -3, 9, 9]}]},
      {"name": "Panel", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [600, 400]}, "position": [0, 1000, 0],
       "components": [{"type": "Image", "sprite": {"path": "art/panel.png", "border": [100, 100, 100, 100]}, "drawMode": "sliced",
                       "cropRect": [0.5, 0.5, 0.1, 0.1]}]}
    ]}]})");
    // cropRect holds x, y, width and height as fractions of the picture. Fit takes pixels 10..30,
    // a 20 x 10 part that is half red and half green, and shows it as 400 x 200 at y 100..300.
    // Beyond asks for 0.5..9.5 across and -3..6 down and is cut to the right half, green then
    // blue.
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {50, 200}), kRed) << "only the second stripe, stretched over the rect";
    EXPECT_EQ(At(frame, {350, 200}), kRed);
    EXPECT_EQ(At(frame, {550, 200}), kRed) << "the 2:1 part keeps its own aspect";
    EXPECT_EQ(At(frame, {850, 200}), kGreen);
    EXPECT_EQ(At(frame, {700, 40}), kBlack) << "fitted 2:1 part: bands above and below";
    EXPECT_EQ(At(frame, {50, 700}), kGreen) << "a crop beyond the picture is kept to it: the right half";
    EXPECT_EQ(At(frame, {350, 700}), kBlue);
    // The crop lies wholly in the red middle, at pixels 150..180, so blue here shows that the
    // panel was sliced from the whole picture.
    EXPECT_EQ(At(frame, {50, 1200}), kBlue) << "sliced panels ignore the crop";
    EXPECT_EQ(At(frame, {300, 1200}), kRed);
}

// The crop is given in fractions of the picture and the expected result in its pixels, both as x,
// y, width and height.
struct CropCase {
    const char* name;
    engine::Rect crop;
    engine::Rect pixels;  // of a 200 x 100 picture
};
class CropPixelsTable : public ::testing::TestWithParam<CropCase> {};
TEST_P(CropPixelsTable, StaysInsideThePicture) {
    EXPECT_EQ(CropPixels(GetParam().crop, {200, 100}), GetParam().pixels);
}
// NaN compares false with everything, so a plain test for a size of zero or less does not catch
// it; the table has a row for it and one for infinity.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const CropCase kCrops[] = {
    {"Whole", {0, 0, 1, 1}, {0, 0, 200, 100}},
    {"LeftQuarterTopHalf", {0, 0, 0.25f, 0.5f}, {0, 0, 50, 50}},
    {"StartsBeforeThePicture", {-0.5f, 0.5f, 1, 1}, {0, 50, 100, 50}},
    {"NegativeSizeShowsTheWhole", {0.5f, 0, -0.25f, 1}, {0, 0, 200, 100}},
    {"LessThanAPixelShowsTheWhole", {0.5f, 0.5f, 0.001f, 1}, {0, 0, 200, 100}},
    {"EntirelyOutsideShowsTheWhole", {2, 0, 1, 1}, {0, 0, 200, 100}},
    {"NotANumberShowsTheWhole", {kNan, 0, 1, 1}, {0, 0, 200, 100}},
    {"InfiniteShowsTheWhole", {0, 0, kInf, 1}, {0, 0, 200, 100}},
};
INSTANTIATE_TEST_SUITE_P(Table, CropPixelsTable, ::testing::ValuesIn(kCrops),
                         support::ByName());

TEST_F(SceneRendering, PicturesWithoutAlphaStillFade) {
    // Backgrounds come without an alpha channel; they are copied when opaque and blended when faded.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
    // IMG_SavePNG returns 0 on success. Without the file the scene has no picture to blend, so the
    // test stops here.
    ASSERT_EQ(IMG_SavePNG(rgb, (root_ / "art/blue.png").string().c_str()), 0);
    SDL_FreeSurface(rgb);
    // Under fills the canvas with red and comes first, so the faded picture has a known colour to
    // blend with.
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Under", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]},
      {"name": "Solid", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]},
       "components": [{"type": "Image", "sprite": "art/blue.png"}]},
      {"name": "Faded", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]}, "position": [500, 0, 0],
       "components": [{"type": "Image", "sprite": "art/blue.png", "color": [1, 1, 1, 0.5]}]}
    ]}]})");
    const engine::Image frame = Frame();
    EXPECT_EQ(At(frame, {200, 200}), kBlue);
    const Pixel faded = At(frame, {700, 200});
    // Half blue over red gives 0.5 x 255, about 128, in both channels, with 2 to spare for
    // rounding. Without blending, red would be 0 and blue 255.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.b, 128, 2);
}

TEST_F(SceneRendering, MissingArtShowsThePlaceholderAndLogsOnce) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Lost", "rect": {"stretch": true}, "components": [{"type": "Image", "sprite": "art/none.png"}]}]}]})");
    // A second frame is drawn so that a message logged once per frame would be counted twice.
    Frame();
    const engine::Image frame = Frame();
    int magenta = 0;
    for (int y = 0; y < kOutput.h; ++y)
        for (int x = 0; x < kOutput.w; ++x) magenta += frame.At(x, y) == engine::testing::kMagenta;
    // A quarter of the pixels is enough, which leaves room for a placeholder that is a pattern and
    // not a solid fill.
    EXPECT_GT(magenta, kOutput.w * kOutput.h / 4);
    int lines = 0;
    for (const auto& l : engine::LogLines()) lines += l.find("art/none.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace ui::testing

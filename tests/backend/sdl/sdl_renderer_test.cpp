// Offscreen drawing read back pixel by pixel: fills, textures with tint, flips and rotation, nine-slicing,
// clipping, screenshots, and the window backend on the dummy video driver.
#include <SDL_image.h>

#include <cmath>
#include <limits>

#include "engine/render/offscreen_fixture.h"

namespace engine::testing {
namespace {

using SdlRendererTest = OffscreenTest;

TEST_F(SdlRendererTest, ClearAndFillGiveExactColours) {
    struct Case {
        const char* name;
        Color fill;
        Pixel expected;
    };
    const Case cases[] = {
        {"opaque red", {1, 0, 0, 1}, kRed},
        {"opaque grey", {0.5f, 0.5f, 0.5f, 1}, {128, 128, 128, 255}},
        {"transparent is skipped", {1, 1, 1, 0}, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_->BeginFrame({0, 0, 0, 1});
        renderer_->FillRect({10, 5, 20, 10}, c.fill);
        const Image frame = renderer_->ReadPixels();
        ASSERT_EQ(frame.width, kFrame.w);
        ASSERT_EQ(frame.height, kFrame.h);
        EXPECT_EQ(frame.At(10, 5), c.expected);
        EXPECT_EQ(frame.At(29, 14), c.expected);
        EXPECT_EQ(frame.At(9, 5), kBlack);
        EXPECT_EQ(frame.At(30, 14), kBlack);
        EXPECT_EQ(frame.At(10, 15), kBlack);
    }
}

TEST_F(SdlRendererTest, HalfTransparentFillBlendsOverWhatIsThere) {
    renderer_->BeginFrame({1, 1, 1, 1});
    renderer_->FillRect({0, 0, 8, 8}, {0, 0, 0, 0.5f});
    const Pixel p = renderer_->ReadPixels().At(4, 4);
    EXPECT_NEAR(p.r, 127, 1);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
}

TEST_F(SdlRendererTest, TextureRegionTintAndFlips) {
    // 4x2 texture: left half red, right half blue.
    TexturePtr texture = MakeTexture(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetSize(), (Size{4, 2}));

    struct Case {
        const char* name;
        Rect source;
        DrawOptions options;
        Pixel left, right;
    };
    DrawOptions flipped;
    flipped.flipX = true;
    DrawOptions greenTint;
    greenTint.tint = {0, 1, 0, 1};
    DrawOptions halfRed;
    halfRed.tint = {0.5f, 1, 1, 1};
    const Case cases[] = {
        {"whole texture", {}, {}, kRed, kBlue},
        {"right half only", {2, 0, 2, 2}, {}, kBlue, kBlue},
        {"flipped", {}, flipped, kBlue, kRed},
        {"tint multiplies", {}, greenTint, kBlack, kBlack},
        {"half tint on red", {}, halfRed, {128, 0, 0, 255}, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_->BeginFrame({0, 0, 0, 1});
        renderer_->DrawTexture(*texture, c.source, {8, 8, 4, 2}, c.options);
        const Image frame = renderer_->ReadPixels();
        EXPECT_EQ(frame.At(8, 8), c.left);
        EXPECT_EQ(frame.At(11, 9), c.right);
        EXPECT_EQ(frame.At(12, 8), kBlack);
    }
}

// A picture scaled across the frame's edge is cut to the frame, its source in proportion: what shows is the
// part of the picture that lies inside, at the same place.
TEST_F(SdlRendererTest, ScaledPictureCrossingTheEdgeShowsItsInsidePart) {
    // Four columns, red, blue, red, blue, each one texel wide, drawn 2*kFrame.w wide from -kFrame.w/2.
    TexturePtr texture = MakeTexture(4, 2, [](int x, int) { return x % 2 ? kBlue : kRed; });
    ASSERT_NE(texture, nullptr);
    const float column = kFrame.w / 2.0f;
    for (const float y : {0.0f, -float(kFrame.h)}) {  // crossing the left edge, then the left and top edges
        SCOPED_TRACE(y);
        renderer_->BeginFrame({0, 0, 0, 1});
        renderer_->DrawTexture(*texture, {}, {-column, y, 4 * column, 2.0f * kFrame.h}, {{1, 1, 1, 0.999f}});
        const Image frame = renderer_->ReadPixels();
        const int row = kFrame.h / 2;
        EXPECT_EQ(frame.At(static_cast<int>(column / 4), row).b, 255) << "the second column starts the frame";
        EXPECT_EQ(frame.At(static_cast<int>(column / 4), row).r, 0);
        EXPECT_EQ(frame.At(static_cast<int>(column * 1.75f), row).r, 255) << "the third column follows";
        EXPECT_EQ(frame.At(static_cast<int>(column * 1.75f), row).b, 0);
    }
}

TEST_F(SdlRendererTest, RotationTurnsClockwiseAroundThePivot) {
    // 16x16: top half red, bottom half blue. Turned 90 degrees clockwise, the red half is on the right.
    TexturePtr texture = MakeTexture(16, 16, [](int, int y) { return y < 8 ? kRed : kBlue; });
    DrawOptions turned;
    turned.rotationDegrees = 90;
    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->DrawTexture(*texture, {}, {20, 10, 16, 16}, turned);
    const Image frame = renderer_->ReadPixels();
    EXPECT_EQ(frame.At(32, 18), kRed);
    EXPECT_EQ(frame.At(23, 18), kBlue);

    // Around the top-left corner, a quarter turn swings the sprite to the left of that corner.
    turned.pivot = {0, 0};
    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->DrawTexture(*texture, {}, {30, 10, 16, 16}, turned);
    const Image swung = renderer_->ReadPixels();
    EXPECT_EQ(swung.At(27, 18), kRed);
    EXPECT_EQ(swung.At(18, 18), kBlue);
    EXPECT_EQ(swung.At(33, 18), kBlack);
}

TEST_F(SdlRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 12x12 panel with 4px borders: red corners, green edges, blue middle.
    auto band = [](int v) { return v < 4 ? 0 : v < 8 ? 1 : 2; };
    TexturePtr panel = MakeTexture(12, 12, [&](int x, int y) {
        const bool edgeX = band(x) != 1, edgeY = band(y) != 1;
        return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
    });
    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->DrawNineSlice(*panel, {}, {4, 4, 4, 4}, {2, 2, 50, 30});
    const Image frame = renderer_->ReadPixels();
    // Each corner stays exactly 4x4.
    EXPECT_EQ(CountIn(frame, kRed, 2, 2, 6, 6), 16);
    EXPECT_EQ(CountIn(frame, kRed, 48, 28, 52, 32), 16);
    EXPECT_EQ(CountIn(frame, kRed, 0, 0, kFrame.w, kFrame.h), 64);
    EXPECT_EQ(frame.At(6, 2), kGreen);
    EXPECT_EQ(frame.At(2, 6), kGreen);
    EXPECT_EQ(frame.At(27, 17), kBlue);
    EXPECT_EQ(frame.At(52, 17), kBlack);

    // Narrower than both borders: the borders share the width and nothing spills outside.
    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->DrawNineSlice(*panel, {}, {4, 4, 4, 4}, {10, 10, 6, 20});
    const Image narrow = renderer_->ReadPixels();
    EXPECT_EQ(CountIn(narrow, kBlack, 10, 10, 16, 30), 0);
    EXPECT_EQ(narrow.At(16, 20), kBlack);
    EXPECT_EQ(narrow.At(9, 20), kBlack);
}

TEST_F(SdlRendererTest, ClipStackIntersectsAndRestores) {
    struct Case {
        const char* name;
        std::vector<Rect> clips;
        int popBeforeFill;
        int expectedRed;
    };
    const Case cases[] = {
        {"one clip", {{10, 10, 8, 4}}, 0, 32},
        {"nested clips intersect", {{10, 10, 8, 4}, {14, 0, 20, 20}}, 0, 16},
        {"disjoint clips show nothing", {{0, 0, 4, 4}, {20, 20, 4, 4}}, 0, 0},
        {"pop back to the outer clip", {{10, 10, 8, 4}, {0, 0, 1, 1}}, 1, 32},
        {"pop everything", {{10, 10, 8, 4}}, 1, kFrame.w * kFrame.h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_->BeginFrame({0, 0, 0, 1});
        for (const Rect& clip : c.clips) renderer_->PushClip(clip);
        for (int i = 0; i < c.popBeforeFill; ++i) renderer_->PopClip();
        renderer_->FillRect({0, 0, 64, 48}, {1, 0, 0, 1});
        EXPECT_EQ(CountIn(renderer_->ReadPixels(), kRed, 0, 0, kFrame.w, kFrame.h), c.expectedRed);
    }
    // A new frame starts unclipped even if a clip was left pushed.
    renderer_->PushClip({0, 0, 1, 1});
    renderer_->BeginFrame({0, 0, 0, 1});
    renderer_->FillRect({0, 0, 64, 48}, {1, 0, 0, 1});
    EXPECT_EQ(CountIn(renderer_->ReadPixels(), kRed, 0, 0, kFrame.w, kFrame.h), kFrame.w * kFrame.h);
}

TEST_F(SdlRendererTest, ScreenshotIsAReloadablePng) {
    renderer_->BeginFrame({0, 0, 1, 1});
    renderer_->FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    renderer_->Present();
    const auto file = root_ / "shot.png";
    ASSERT_TRUE(engine::SaveScreenshot(*renderer_, file));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, kFrame.w);
    EXPECT_EQ(rgba->h, kFrame.h);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ((Pixel{px[0], px[1], px[2], px[3]}), kRed);
    const auto* far = px + 20 * rgba->pitch + 20 * 4;
    EXPECT_EQ((Pixel{far[0], far[1], far[2], far[3]}), kBlue);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    EXPECT_FALSE(engine::SaveScreenshot(*renderer_, root_ / "no-such-dir" / "shot.png"));
    EXPECT_FALSE(LogLines().empty());
}

// SDL frees a renderer's textures with it: destroying one again would be a use of freed memory (the
// sanitizer run stops there) and SDL reports it as an invalid texture.
TEST_F(SdlRendererTest, TextureHeldPastItsRendererIsSafeToDrop) {
    TexturePtr texture = MakeTexture(2, 2, [](int, int) { return kRed; });
    renderer_.reset();
    SDL_ClearError();
    texture.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

// A transform gone wrong (NaN or infinite position, size, pivot or rotation) draws nothing rather than
// handing SDL coordinates it cannot draw; the rest of the frame is drawn as usual.
TEST_F(SdlRendererTest, NonFiniteDrawsAreSkipped) {
    TexturePtr texture = MakeTexture(4, 4, [](int, int) { return kRed; });
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Rect destination;
        float rotation;
        Vec2 pivot;
    };
    const Case cases[] = {
        {"NaN rotation", {8, 8, 4, 4}, nan, {0.5f, 0.5f}},
        {"infinite rotation", {8, 8, 4, 4}, inf, {0.5f, 0.5f}},
        {"NaN position", {nan, 8, 4, 4}, 30, {0.5f, 0.5f}},
        {"infinite size", {8, 8, inf, 4}, 0, {0.5f, 0.5f}},
        {"NaN pivot", {8, 8, 4, 4}, 30, {nan, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawOptions options;
        options.rotationDegrees = c.rotation;
        options.pivot = c.pivot;
        renderer_->BeginFrame({0, 0, 0, 1});
        renderer_->DrawTexture(*texture, {}, c.destination, options);
        renderer_->FillRect({nan, 0, 10, 10}, {1, 0, 0, 1});
        renderer_->PushClip({0, 0, inf, nan});
        renderer_->FillRect({0, 0, 64, 48}, {1, 0, 0, 1});
        renderer_->PopClip();
        EXPECT_EQ(CountIn(renderer_->ReadPixels(), kRed, 0, 0, kFrame.w, kFrame.h), 0);
        renderer_->DrawTexture(*texture, {}, {8, 8, 4, 4}, {});
        EXPECT_EQ(CountIn(renderer_->ReadPixels(), kRed, 0, 0, kFrame.w, kFrame.h), 16) << "later draws go on";
    }
}

TEST(SdlWindowRendererTest, WindowFrameReadsBackAfterPresentAndFollowsResize) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SetLogEcho(false);
    auto window = SdlRenderer::CreateWindowed("test", {80, 60});
    SetLogEcho(true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsOffscreen());
    EXPECT_EQ(window->OutputSize(), (Size{80, 60}));
    window->BeginFrame({0, 1, 0, 1});
    window->Present();
    const Image frame = window->ReadPixels();
    ASSERT_EQ(frame.width, 80);
    EXPECT_EQ(frame.At(40, 30), kGreen);

    SDL_SetWindowSize(window->Window(), 120, 90);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 120;
    resized.window.data2 = 90;
    window->HandleEvent(resized);
    EXPECT_EQ(window->OutputSize(), (Size{120, 90}));
    window->BeginFrame({1, 0, 0, 1});
    EXPECT_EQ(window->ReadPixels().At(119, 89), kRed);
}

}  // namespace
}  // namespace engine::testing

// Textures by path are loaded once and shared; missing art becomes a logged placeholder; image bytes decode.
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "offscreen_fixture.h"

namespace engine::testing {
namespace {

// Loads textures from files the tests write themselves and checks sharing, fallbacks and decoding.
// WritePng puts a picture under the fixture's asset root, where a TextureCache on the offscreen
// renderer finds it by relative path. Sharing shows as the same texture coming back for the same
// path. A path that fails gives a placeholder with one log line, while bytes that fail to decode
// give null.
class TextureCacheTest : public OffscreenTest {
protected:
    // Writes a w x h green PNG under the asset root and returns its bytes.
    std::vector<std::uint8_t> WritePng(const std::string& relative, int w, int h) {
        const auto file = root_ / relative;
        // Saving a PNG does not create folders, so a path such as sprites/dress.png needs this
        // first.
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = MakeSurface(w, h, [](int, int) { return kGreen; });
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        std::ifstream in(file, std::ios::binary);
        // The default-made second iterator stands for the end of the stream, so the whole file is
        // read.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    int LogCount(const std::string& line) { return static_cast<int>(std::count(LogLines().begin(), LogLines().end(), line)); }
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesByPath) {
    WritePng("sprites/dress.png", 5, 7);
    TextureCache cache(*renderer_);
    TexturePtr first = cache.Get("sprites/dress.png");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(cache.IsPlaceholder(first));
    // Unequal sides would show a swapped width and height.
    EXPECT_EQ(first->GetSize(), (Size{5, 7}));
    EXPECT_EQ(cache.Get("sprites/dress.png"), first);

    // Deleting the file does not matter once loaded: the cached texture is what everyone gets.
    std::filesystem::remove(root_ / "sprites/dress.png");
    EXPECT_EQ(cache.Get("sprites/dress.png"), first);
}

TEST_F(TextureCacheTest, MissingOrBrokenArtGivesThePlaceholderAndOneLogLine) {
    std::filesystem::create_directories(root_ / "sprites");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the cache reads them.
    std::ofstream(root_ / "sprites/broken.png") << "not a picture";
    TextureCache cache(*renderer_);

    struct Case {
        const char* path;
        const char* logPrefix;
    };
    // The three ways to fail: no such file, a path that leaves the asset root and is treated as
    // not found, and a file that exists but is no picture.
    const Case cases[] = {
        {"sprites/missing.png", "Texture not found: sprites/missing.png"},
        {"../outside.png", "Texture not found: ../outside.png"},
        {"sprites/broken.png", "Texture unreadable: sprites/broken.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ClearLog();
        TexturePtr texture = cache.Get(c.path);
        EXPECT_TRUE(cache.IsPlaceholder(texture));
        EXPECT_EQ(cache.Get(c.path), texture);
        // Counted after two calls: the failure is remembered and not logged again.
        ASSERT_EQ(LogLines().size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test; the line may go on with more detail.
        EXPECT_EQ(LogLines()[0].rfind(c.logPrefix, 0), 0u) << LogLines()[0];
    }

    // The placeholder is drawn, and it is loud: magenta and black squares.
    TexturePtr placeholder = cache.Get("sprites/missing.png");
    EXPECT_EQ(placeholder->GetSize(), (Size{64, 64}));
    // Cleared to white, so that both colours checked below must come from the placeholder.
    renderer_->BeginFrame({1, 1, 1, 1});
    renderer_->DrawTexture(*placeholder, {}, {0, 0, 64, 48});
    const Image frame = renderer_->ReadPixels();
    EXPECT_EQ(frame.At(0, 0), kMagenta);
    EXPECT_EQ(frame.At(8, 0), kBlack);
    // A step to the right changed the colour and a step down changes it back, as on a chessboard.
    EXPECT_EQ(frame.At(8, 8), kMagenta);
}

TEST_F(TextureCacheTest, DecodesImageBytesAndRejectsGarbage) {
    const std::vector<std::uint8_t> png = WritePng("icon.png", 3, 2);
    TextureCache cache(*renderer_);
    TexturePtr icon = cache.FromEncodedBytes(png);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSize(), (Size{3, 2}));

    ClearLog();
    const std::vector<std::uint8_t> garbage{'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_EQ(cache.FromEncodedBytes(garbage), nullptr);
    EXPECT_EQ(cache.FromEncodedBytes({}), nullptr);
    // The unreadable bytes and the empty input log one line each.
    EXPECT_EQ(LogLines().size(), 2u);
}

}  // namespace
}  // namespace engine::testing

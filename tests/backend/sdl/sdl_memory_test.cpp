// SDL's large blocks: a temporary (made and freed at once, as a scaled draw's intermediate picture) is kept
// and handed out again; one held for long (decoded art), or freed while art is being loaded (a decoded
// picture once it is a texture), goes back to the system when freed, and a scene switch hands back what was
// kept; the C library's blocks pass through untouched, also those made before the allocator was installed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include "backend/memory.h"
#include "backend/sdl/sdl_memory.h"

namespace {

constexpr std::size_t kPicture = 1024 * 1024;  // a 512x512 picture

TEST(SdlMemory, ATemporaryIsHandedOutAgainAndComesZeroedFromCalloc) {
    void* before = SDL_malloc(64);  // the C library's, made before the allocator is in place
    backend::sdl::KeepSdlTemporaryBlocks();
    backend::sdl::KeepSdlTemporaryBlocks();  // twice is the same
    SDL_free(before);
    void* first = SDL_malloc(kPicture);
    ASSERT_NE(first, nullptr);
    std::memset(first, 0xab, kPicture);
    SDL_free(first);
    EXPECT_GE(backend::sdl::SdlKeptBlocks().blocks, 1u);
    void* second = SDL_calloc(kPicture / 4, 4);
    EXPECT_EQ(second, first) << "the kept block serves the next draw";
    const auto* bytes = static_cast<const std::uint8_t*>(second);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[kPicture - 1], 0);
    SDL_free(second);
}

TEST(SdlMemory, ABlockHeldForLongGoesBackWhenFreed) {
    backend::sdl::KeepSdlTemporaryBlocks();
    void* art = SDL_malloc(3 * kPicture);
    ASSERT_NE(art, nullptr);
    const auto keptBefore = backend::sdl::SdlKeptBlocks();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_free(art);
    const auto keptAfter = backend::sdl::SdlKeptBlocks();
    EXPECT_LE(keptAfter.bytes, keptBefore.bytes) << "freed art is not kept";
}

TEST(SdlMemory, APictureFreedWhileLoadingArtGoesBackAtOnce) {
    backend::sdl::KeepSdlTemporaryBlocks();
    backend::ReleaseKeptMemory();
    {
        const backend::sdl::LoadingArt loading;
        void* decoded = SDL_malloc(2 * kPicture);
        ASSERT_NE(decoded, nullptr);
        std::memset(decoded, 1, 2 * kPicture);
        SDL_free(decoded);  // made into a texture a moment ago
    }
    EXPECT_EQ(backend::sdl::SdlKeptBlocks().bytes, 0u) << "a decoded picture is not a draw's temporary";
    void* temporary = SDL_malloc(2 * kPicture);
    ASSERT_NE(temporary, nullptr);
    SDL_free(temporary);
    EXPECT_EQ(backend::sdl::SdlKeptBlocks().blocks, 1u) << "after the load, a draw's temporary is kept again";
}

TEST(SdlMemory, ASceneSwitchHandsTheKeptBlocksBack) {
    backend::sdl::KeepSdlTemporaryBlocks();
    void* blocks[3];
    for (void*& block : blocks) block = SDL_malloc(kPicture);  // one draw's temporaries
    for (void* block : blocks) SDL_free(block);
    ASSERT_GE(backend::sdl::SdlKeptBlocks().blocks, 3u);
    backend::ReleaseKeptMemory();
    EXPECT_EQ(backend::sdl::SdlKeptBlocks().blocks, 0u);
    EXPECT_EQ(backend::sdl::SdlKeptBlocks().bytes, 0u);
    void* next = SDL_malloc(kPicture);  // the new scene's first draw maps afresh
    ASSERT_NE(next, nullptr);
    std::memset(next, 0, kPicture);
    SDL_free(next);
}

TEST(SdlMemory, ReallocKeepsTheBytesAcrossTheLargeSize) {
    backend::sdl::KeepSdlTemporaryBlocks();
    auto* p = static_cast<char*>(SDL_malloc(100));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "pixels", 7);
    p = static_cast<char*>(SDL_realloc(p, 2 * kPicture));  // grows into a large block
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "pixels");
    p[2 * kPicture - 1] = 'x';
    p = static_cast<char*>(SDL_realloc(p, 50));  // and back into the C library's
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "pixels");
    SDL_free(p);
    EXPECT_EQ(SDL_calloc(static_cast<std::size_t>(-1) / 2, 4), nullptr) << "a size that overflows is refused";
}

}  // namespace

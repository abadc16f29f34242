// Saving pictures: a run with a data folder of its own keeps them there; a PNG never replaces or
// follows what already has its name, and a blank frame writes nothing.
#include "engine/storage/pictures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_data_folder.h"

namespace {

// A 2x1 picture: red, then half-transparent blue.
engine::Image TwoPixels() { return {2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}; }

TEST(Pictures, ARunWithItsOwnDataFolderKeepsItsPicturesThere) {
    TempDataFolder data;
    EXPECT_EQ(storage::PicturesFolder(), data.path());
    EXPECT_EQ(storage::PicturesFolderName(), "the game's data folder");
    const storage::SavedPicture saved = storage::SavePng(TwoPixels(), "Look");
    ASSERT_FALSE(saved.failure) << *saved.failure;
    EXPECT_EQ(saved.path, data / "Look.png");
    SDL_Surface* png = IMG_Load(saved.path.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(std::vector<int>(p, p + 8), (std::vector<int>{255, 0, 0, 255, 0, 0, 255, 128}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(Pictures, AFileOrLinkOfThatNameIsNeverReplacedOrFollowed) {
    TempDataFolder data;
    WriteFile(data / "Look.png", "not mine");
    WriteFile(data / "Look-2.png", "not mine either");
    std::filesystem::create_symlink(data / "elsewhere.png", data / "Look-3.png");
    const storage::SavedPicture saved = storage::SavePng(TwoPixels(), "Look");
    ASSERT_FALSE(saved.failure) << *saved.failure;
    EXPECT_EQ(saved.path, data / "Look-4.png");
    EXPECT_EQ(ReadFile(data / "Look.png"), "not mine");
    EXPECT_EQ(ReadFile(data / "Look-2.png"), "not mine either");
    EXPECT_FALSE(std::filesystem::exists(data / "elsewhere.png"));
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".picture-")) << entry.path();
}

TEST(Pictures, ABlankFrameIsReportedAndWritesNothing) {
    TempDataFolder data;
    const storage::SavedPicture saved = storage::SavePng(engine::Image{}, "Look");
    EXPECT_TRUE(saved.failure);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

}  // namespace

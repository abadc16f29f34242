// Saving pictures: a run with a data folder of its own keeps them there; a PNG never replaces or
// follows what already has its name, not even one another game process saves at the same moment; what a
// killed save left behind is cleaned up; and a blank frame writes nothing.
#include "engine/storage/pictures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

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
        EXPECT_FALSE(entry.path().filename().string().starts_with(".picture")) << entry.path();
}

TEST(Pictures, ABlankFrameIsReportedAndWritesNothing) {
    TempDataFolder data;
    const storage::SavedPicture saved = storage::SavePng(engine::Image{}, "Look");
    EXPECT_TRUE(saved.failure);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

// A pid that names no process: a child that has already ended.
pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A save killed between writing and naming used to leave its hidden temporary (the whole PNG) for good.
TEST(Pictures, TemporariesThatKilledSavesLeftAreRemovedByTheNextSave) {
    TempDataFolder data;
    const auto dead = data / (".picture.tmp-" + std::to_string(DeadProcess()) + "-1");
    const auto oldStyle = data / ".picture-Ab12Cd", freshOldStyle = data / ".picture-Ef34Gh";
    const auto ours = data / (".picture.tmp-" + std::to_string(getpid()) + "-999");
    for (const auto& left : {dead, oldStyle, freshOldStyle, ours}) WriteFile(left, "half a picture");
    std::filesystem::last_write_time(oldStyle, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    ASSERT_FALSE(storage::SavePng(TwoPixels(), "Look").failure);
    EXPECT_FALSE(std::filesystem::exists(dead)) << "its process is gone";
    EXPECT_FALSE(std::filesystem::exists(oldStyle)) << "untouched for minutes";
    EXPECT_TRUE(std::filesystem::exists(freshOldStyle)) << "may be a save in progress";
    EXPECT_TRUE(std::filesystem::exists(ours)) << "a running process's own";
}

// Two game processes saving at once used to overwrite each other's photos (the free name was chosen,
// then a rename replaced whatever had taken it meanwhile).
TEST(Pictures, TwoProcessesSavingAtOnceKeepEveryPhoto) {
    TempDataFolder data;
    constexpr int kProcesses = 2, kEach = 150;
    pid_t children[kProcesses];
    for (int p = 0; p < kProcesses; ++p) {
        children[p] = fork();
        if (children[p] == 0) {
            for (int i = 0; i < kEach; ++i) {
                // Each photo's own colours: which process, which photo.
                const engine::Image image{2, 1, {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(i), 0, 255,
                                                 0, 0, 0, 255}};
                if (storage::SavePng(image, "Look").failure) _exit(1);
            }
            _exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    std::set<std::pair<int, int>> photos;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        SDL_Surface* png = IMG_Load(entry.path().c_str());
        ASSERT_NE(png, nullptr) << entry.path();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
        photos.insert({pixel[0], pixel[1]});
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(png);
    }
    EXPECT_EQ(photos.size(), static_cast<std::size_t>(kProcesses * kEach)) << "photos were overwritten";
}

}  // namespace

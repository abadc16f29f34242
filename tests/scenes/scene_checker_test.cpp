// The scene checker: every scene file of the game loads with no unknown type, field or operation and no
// dangling reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/scene_loader.h"

namespace {

// Walks the scenes folder, runs the loader's check on each .json file by its stem, and joins the
// problems into one failure message per scene.
TEST(SceneChecker, EverySceneFileLoadsWithoutProblems) {
    const std::filesystem::path scenes = std::filesystem::path(STYLEDUEL_ASSETS_DIR) / "scenes";
    ASSERT_TRUE(std::filesystem::is_directory(scenes)) << scenes;
    // The roots are shared by the whole process and go back at the end, so the loop uses EXPECT: a
    // failed ASSERT would return before the restore.
    const auto savedRoots = engine::Resources::Roots();
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const std::vector<std::string> problems = engine::SceneLoader::Check(name);
        std::string listed;
        for (const auto& p : problems) listed += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << "scene " << name << ":" << listed;
        ++checked;
    }
    engine::Resources::SetRoots(savedRoots);
    // An empty folder would pass the loop unchecked.
    EXPECT_GT(checked, 0) << "no scene files under " << scenes;
}

}  // namespace

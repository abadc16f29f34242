// The music switch reaches every music source: in every scene of the build (includes expanded), an audio
// source that plays one of the music loops answers to the music group, not to the sound effects switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/scene_loader.h"

namespace {

using nlohmann::json;

void CollectUngroupedMusic(const json& value, const std::string& where, std::vector<std::string>& out) {
    if (value.is_array()) {
        for (const json& item : value) CollectUngroupedMusic(item, where, out);
        return;
    }
    if (!value.is_object()) return;
    if (value.value("type", "") == "SoundPlayer" && value.value("clip", "").starts_with("audio/music_") &&
        value.value("group", "effects") != "music")
        out.push_back(where + ": " + value.value("clip", ""));
    for (const auto& [key, child] : value.items()) CollectUngroupedMusic(child, where, out);
}

TEST(MusicGroup, EveryMusicSourceOfEverySceneAnswersToTheMusicSwitch) {
    const auto saved = engine::Resources::Roots();
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    std::vector<std::string> ungrouped;
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(STYLEDUEL_ASSETS_DIR) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        json doc;
        std::vector<std::string> problems;
        ASSERT_TRUE(engine::SceneLoader::ReadDocument(name, doc, problems)) << name;
        CollectUngroupedMusic(doc, name, ungrouped);
        ++scenes;
    }
    engine::Resources::SetRoots(saved);
    EXPECT_GT(scenes, 0);
    EXPECT_TRUE(ungrouped.empty()) << "music outside the music group: " << ::testing::PrintToString(ungrouped);
}

}  // namespace

// The outfit preview scene (assets/scenes/OutfitPreview.json): the girl and the opponent each in a full
// outfit of every mode, every layer at its slot. One headless frame through the frame loop is compared with
// the stored expectation tests/assets/expected/OutfitPreview.cells, the mean colour of 16 px cells.
//
// After an intended change of the art or of the scene, refresh the expectation with
//   STYLEDUEL_UPDATE_EXPECTED=1 build/styleduel_tests --gtest_filter='OutfitPreview*'
// then look at build/test-output/OutfitPreview.png before committing the new cells file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/services.h"
#include "engine/world.h"
#include "support/engine_fixture.h"
#include "support/frame_cells.h"

namespace {

using nlohmann::json;
using testing_support::CellGrid;

// The reference screen itself, so one canvas unit is one pixel and a slot a few figure pixels off shows.
constexpr engine::Size kFrame{1080, 1920};
constexpr int kCell = 16;
// Largest channel difference a cell mean may show. Moving the whole frame by one pixel (more than another
// librsvg or SDL version changes in anti-aliasing and filtering) stays at 14; a layer a few pixels off
// its slot, another entry, a hidden layer or two layers in the wrong order reach 27 and more.
constexpr int kTolerance = 16;

const std::filesystem::path kExpected = std::filesystem::path(STYLEDUEL_EXPECTED_DIR) / "OutfitPreview.cells";
const std::filesystem::path kOutput = STYLEDUEL_TEST_OUTPUT_DIR;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class OutfitPreview : public testing_support::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        savedRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        media_ = engine::MediaStack::Offscreen(kFrame);
        ASSERT_NE(media_, nullptr);
    }

    void TearDown() override {
        engine::Engine::Reset();
        media_.reset();
        engine::Resources::SetRoots(savedRoots_);
        EngineTest::TearDown();
    }

    static json Document() {
        json doc;
        std::vector<std::string> problems;
        EXPECT_TRUE(engine::SceneLoader::ReadDocument("OutfitPreview", doc, problems));
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return doc;
    }

    // Builds the scene, runs one frame and reads it back.
    engine::Image Show(const json& doc) {
        engine::Engine::Reset();
        engine::SceneBuild build = engine::SceneLoader::Build(doc);
        EXPECT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
        for (auto& root : build.roots) engine::World::Get().AddRoot(std::move(root));
        Step(1);
        return media_->renderer().ReadPixels();
    }

    static CellGrid Expected() {
        const auto grid = CellGrid::FromText(ReadFile(kExpected));
        EXPECT_TRUE(grid) << "no readable expectation at " << kExpected
                          << "; write it with STYLEDUEL_UPDATE_EXPECTED=1 (see the top of this file)";
        return grid.value_or(CellGrid{});
    }

    std::unique_ptr<engine::MediaStack> media_;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(OutfitPreview, FrameMatchesTheStoredCells) {
    const CellGrid actual = CellGrid::Of(Show(Document()), kCell);
    const std::filesystem::path shot = kOutput / "OutfitPreview.png";
    if (std::getenv("STYLEDUEL_UPDATE_EXPECTED")) {
        WriteFile(kExpected, actual.ToText());
        std::filesystem::create_directories(kOutput);
        engine::SaveScreenshot(media_->renderer(), shot);
        GTEST_SKIP() << "expectation rewritten: " << kExpected << "; look at " << shot;
    }
    const auto cmp = testing_support::Compare(actual, Expected(), kTolerance);
    if (cmp.sameShape && cmp.cellsOver == 0) return;
    std::filesystem::create_directories(kOutput);
    engine::SaveScreenshot(media_->renderer(), shot);
    WriteFile(kOutput / "OutfitPreview.cells", actual.ToText());
    ADD_FAILURE() << "the outfit preview differs from " << kExpected << ": "
                  << (cmp.sameShape ? "" : "frame or cell size changed; ") << cmp.cellsOver << " cells over "
                  << kTolerance << ", worst " << cmp.worst << " at pixels (" << cmp.worstColumn * kCell << ", "
                  << cmp.worstRow * kCell << ") +" << kCell << ". The frame is in " << shot
                  << "; if the change is intended, refresh the expectation (see the top of this file).";
}

// Faults of the art that must not pass for noise: each one, put into the scene, breaks the comparison.
TEST_F(OutfitPreview, MisplacedOrWrongLayersFailTheComparison) {
    struct Case {
        const char* fault;
        const char* row;  // the row whose instance gets the changed setting
        const char* key;
        json value;
    };
    const std::vector<Case> cases = {
        {"necklace 12 px below its slot", "Fashion", "Player/necklace:position", json::array({236, 280, 0})},
        {"shoes 8 px beside their slot", "RedCarpet", "Opponent/shoes:position", json::array({258, 820, 0})},
        {"purse 10 px off the hand", "Indian", "Opponent/purse:position", json::array({406, 520, 0})},
        {"another pair of earrings", "Fashion", "Opponent/earrings:Image.sprite", "sprites/fashion/earrings/01.png"},
        {"glasses missing", "Indian", "Player/glasses:shown", false},
        {"another base look", "Fashion", "Player/base:Image.sprite", "sprites/girl/look_02.png"},
        {"hair drawn over the earrings", nullptr, nullptr, nullptr},
    };
    const json original = Document();
    const CellGrid expected = Expected();
    for (const Case& c : cases) {
        json doc = original;
        if (c.row) {
            bool found = false;
            for (json& child : doc["objects"][0]["children"])
                if (child.value("name", "") == c.row) {
                    child["set"][c.key] = c.value;
                    found = true;
                }
            ASSERT_TRUE(found) << "no row " << c.row;
        } else {
            json& layers = doc["templates"]["Girl"]["children"];
            auto at = [&](const char* name) {
                return std::find_if(layers.begin(), layers.end(), [&](const json& l) { return l["name"] == name; });
            };
            ASSERT_TRUE(at("hair") != layers.end() && at("earrings") != layers.end());
            std::iter_swap(at("hair"), at("earrings"));
        }
        const auto cmp = testing_support::Compare(CellGrid::Of(Show(doc), kCell), expected, kTolerance);
        EXPECT_GT(cmp.cellsOver, 0) << c.fault << " passed for noise (worst cell " << cmp.worst << ")";
    }
}

}  // namespace

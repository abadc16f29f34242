// Fixture for the start-up screens: a clean engine, an empty data folder, a fresh in-memory game state,
// and a private asset root where a test writes the scenes it needs.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/resources.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

class FlowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        flow::GameManager::Instance() = flow::GameManager();
        savedRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots({folder.path() / "assets"});
        std::filesystem::create_directories(folder.path() / "assets/scenes");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetRoots(savedRoots_);
    }
    void WriteScene(std::string_view name, std::string_view json) {
        WriteFile(folder.path() / "assets/scenes" / (std::string(name) + ".json"), json);
    }

    TempDataFolder folder;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

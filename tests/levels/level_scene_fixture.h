// Fixture for the level screens: a clean engine, an empty data folder, a fresh game state, the game's own
// assets, and helpers to open a shipped scene with a chosen save and to tap what a player would tap.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/save_data.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

class LevelSceneTest : public testing_support::EngineTest {
public:
    using EngineTest::Run;
    using EngineTest::Step;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        flow::GameManager::Instance() = flow::GameManager();
        savedRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        ui::PointerInput::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetRoots(savedRoots_);
    }
    // Opens a scene as the game would after an earlier screen loaded the save: the held record is what
    // `prepare` makes of a new game.
    void Open(std::string_view scene, const std::function<void(core::SaveData&)>& prepare = {}) {
        core::SaveData::Instance() = core::SaveData();
        if (prepare) prepare(core::SaveData::Instance());
        flow::GameManager::Instance().Initialized = true;
        ASSERT_TRUE(engine::SceneManager::LoadNow(scene));
        Step(1);
    }
    static engine::SceneObject& At(std::string_view path) {
        engine::SceneObject* o = engine::World::Get().FindPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        static engine::SceneObject none;
        return o ? *o : none;
    }
    template <class T>
    static T& Get(std::string_view path) {
        T* c = At(path).FindComponent<T>();
        if (!c) ADD_FAILURE() << "no component on " << path;
        static T none;
        return c ? *c : none;
    }
    static void Tap(std::string_view path) {
        const auto centre = ui::Canvas::ScreenCenterOf(At(path));
        ASSERT_TRUE(centre) << path;
        ui::PointerInput::Tap(*centre);
        Step(1);
    }

    TempDataFolder folder;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

// The same, drawn into a 540x960 offscreen frame with dummy video and audio drivers, for the screenshot
// tests of the level and style screens.
class OffscreenSceneTest : public LevelSceneTest {
protected:
    static constexpr engine::Size kFrame{540, 960};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LevelSceneTest::SetUp();
        media_ = engine::MediaStack::Offscreen(kFrame);
        ASSERT_NE(media_, nullptr);
    }
    void TearDown() override {
        engine::Engine::Reset();
        media_.reset();
        LevelSceneTest::TearDown();
    }

    std::unique_ptr<engine::MediaStack> media_;
};

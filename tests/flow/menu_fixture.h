// Fixture for the menu screens as they ship: the real scene files, an empty data folder, a fresh game
// state, clean ad networks on the engine's clock (frames of 1/64 s, so the four-second bars end on a frame),
// a small offscreen frame with simulated sound, links recorded instead of opened, both sound switches on.
// Taps go through the pointer routing at the centre of an object, as a finger's would. Scenes the menus
// open can be replaced by stubs (StubScene), so a test does not depend on what those scenes hold.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_fixture.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "standins/store/store.h"
#include "support/temp_data_folder.h"

class MenuTest : public AdsTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AdsTest::SetUp();
        media_ = engine::MediaStack::Offscreen({108, 192});
        ASSERT_NE(media_, nullptr);
        flow::GameManager::Instance() = flow::GameManager();
        savedRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        engine::App::SetRecordLinks(true);
        ui::PointerInput::Reset();
        store::Store::Shutdown();
        Silence(false, false);
    }
    void TearDown() override {
        store::Store::Shutdown();
        AdsTest::TearDown();
        media_.reset();
        ui::PointerInput::Reset();
        engine::App::SetRecordLinks(false);
        engine::Resources::SetRoots(savedRoots_);
        Silence(false, false);
        flow::GameManager::Instance() = flow::GameManager();
    }
    static void Silence(bool effects, bool music) {
        engine::SoundOutput::SetSilenced(engine::SoundGroup::effects, effects);
        engine::SoundOutput::SetSilenced(engine::SoundGroup::music, music);
    }

    // Puts a scene of this name in front of the build's own (an empty one unless `json` says otherwise).
    void StubScene(std::string_view name, std::string_view json = R"({"objects": []})") {
        const std::filesystem::path root = data / "stub-assets";
        std::filesystem::create_directories(root / "scenes");
        WriteFile(root / "scenes" / (std::string(name) + ".json"), json);
        std::vector<std::filesystem::path> roots = engine::Resources::DefaultRoots();
        roots.insert(roots.begin(), root);
        engine::Resources::SetRoots(roots);
    }

public:
    // Opens a scene of the build now and runs its first frame (its screen starts).
    static void Open(std::string_view scene) {
        ASSERT_TRUE(engine::SceneManager::LoadNow(scene)) << scene;
        Frames(1);
    }
    static engine::SceneObject* FindObject(std::string_view path) { return engine::World::Get().FindPath(path); }
    static bool Shown(std::string_view path) {
        engine::SceneObject* o = FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->isShownInTree();
    }
    template <class T>
    static T& Get(std::string_view path) {
        engine::SceneObject* o = FindObject(path);
        T* c = o ? o->FindComponent<T>() : nullptr;
        if (!c) ADD_FAILURE() << "no component on " << path;
        return *c;
    }
    static std::string TextOf(std::string_view path) { return Get<ui::Text>(path).text; }
    // A tap at the centre of the object, delivered before the next frame's updates.
    static void Tap(std::string_view path) {
        engine::SceneObject* target = FindObject(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->isShownInTree()) << path << " is not shown";
        ui::PointerInput::Tap(*ui::Canvas::ScreenCenterOf(*target));
        Frames(1);
    }
    // The held record as if loaded earlier in the run, so the screen uses it as it is.
    static void Held(std::int32_t coins, std::vector<bool> locks = {}) {
        flow::GameManager::Instance().Initialized = true;
        core::SaveData::Instance().Coins = coins;
        for (bool locked : locks) core::SaveData::Instance().Players->push_back(core::PlayerProps(locked));
    }
    // The player presses Buy on the store's purchase sheet; the purchase is granted at the next frames.
    static void BuyOnSheet() {
        ASSERT_TRUE(store::PurchaseSheet::Buy()) << "no purchase sheet is up";
        Frames(2);
    }
    // A click on the button as its tap would make one, for entries scrolled out of view.
    static void Click(std::string_view path) { Get<ui::Button>(path).onClick.Fire(); }
    static const std::string& Scene() { return engine::SceneManager::ActiveScene(); }
    static std::vector<bool> SavedLocks() {
        std::vector<bool> locks;
        for (const core::PlayerProps& p : *core::SaveData::Instance().Players) locks.push_back(p.isLocked);
        return locks;
    }
    // The save file as it is on disk, read into a fresh record (the held one is left alone).
    std::string SaveFile() const { return ReadFile(data / "SavedGame.json"); }

    TempDataFolder data;

protected:
    std::unique_ptr<engine::MediaStack> media_;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

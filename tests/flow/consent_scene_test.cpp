// The consent scene as it ships: its buttons, tapped where a player would tap them, reach the screen.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

// Loads the shipped consent scene from the default asset roots, taps its buttons at their centres
// on screen, and checks the links opened, the active scene and the stored answer. SetUp starts
// from a fresh game manager and a reset pointer, and records links so that the tests can read them
// back. TearDown switches recording off and restores the asset roots for the tests that follow.
class ConsentScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        flow::GameManager::Instance() = flow::GameManager();
        savedRoots_ = engine::Resources::Roots();
        // Must come before the load below, which finds the scene through these roots.
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        engine::App::SetRecordLinks(true);
        ui::PointerInput::Reset();
        ASSERT_TRUE(engine::SceneManager::LoadNow("Consent"));
        Step(1);
    }
    void TearDown() override {
        engine::App::SetRecordLinks(false);
        engine::Resources::SetRoots(savedRoots_);
        EngineTest::TearDown();
    }
    // The tap is given a frame to take effect before the caller checks anything. A missing object
    // fails the test but returns only from this helper.
    static void Tap(std::string_view path) {
        engine::SceneObject* target = engine::World::Get().FindPath(path);
        ASSERT_NE(target, nullptr) << path;
        ui::PointerInput::Tap(*ui::Canvas::ScreenCenterOf(*target));
        Step(1);
    }
    // Call it only while the consent scene is loaded, since the dialog is looked up by path each
    // time.
    static bool DialogShown() { return engine::World::Get().FindPath("Canvas/Dialog")->isShown(); }

    TempDataFolder folder;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(ConsentScene, PolicyLinksOpenAndTheDialogStays) {
    ASSERT_TRUE(DialogShown());
    Tap("Canvas/Dialog/Card/PrivacyPolicy");
    Tap("Canvas/Dialog/Card/Terms");
    ASSERT_EQ(engine::App::OpenedLinks().size(), 2u);
    EXPECT_NE(engine::App::OpenedLinks()[0].find("privacy"), std::string::npos);
    EXPECT_NE(engine::App::OpenedLinks()[1].find("terms"), std::string::npos);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Consent");
}

// Either answer opens the splash; only Yes is stored (-1: no stored answer).
struct Answer {
    const char* button;
    int stored;
};

class ConsentAnswers : public ConsentScene, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswers, OpenTheSplashAndStoreOnlyAYes) {
    ASSERT_TRUE(DialogShown());
    Tap(std::string("Canvas/Dialog/Card/") + GetParam().button);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MySplashScreen");
    // A separate store reads the file, so this sees what reached the disk and not what the running
    // game holds. After No the key is missing there and the default -1 comes back; after Yes it is
    // 1.
    EXPECT_EQ(storage::PreferenceStore(folder / "Preferences.json").GetInt("IsFirstTime", -1), GetParam().stored);
}

// The button's name ends both the object path and the test's name, so it must match the scene and
// use only characters allowed in test names.
INSTANTIATE_TEST_SUITE_P(Buttons, ConsentAnswers, ::testing::Values(Answer{"No", -1}, Answer{"Yes", 1}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace

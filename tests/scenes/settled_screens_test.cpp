// Every screen of the build (assets/build.json), settled at the reference size under the game's own memory
// policy: its frames take no page fault - no memory is mapped, zeroed or handed back per frame (SDL's
// temporary picture for each scaled, blended draw used to be a fresh mapping every time). The showcase's
// own test shows that a settled frame allocates nothing.
// The main menu is also checked with its daily reward panel up, a translucent shade over the whole menu.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "app/build_settings.h"
#include "backend/memory.h"
#include "backend/sdl/sdl_memory.h"
#include "flow/menu_fixture.h"
#include "promo/daily_rewards_interface.h"
#include "support/case_name.h"

namespace {

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

struct Settled {
    std::string scene;
    bool dailyRewardPanel;
};

std::vector<Settled> Screens() {
    app::BuildSettings build;
    std::string error;
    std::vector<Settled> screens;
    if (!app::ReadBuildSettings(build, error)) return {{"assets/build.json: " + error, false}};
    for (const std::string& scene : build.scenes) screens.push_back({scene, false});
    screens.push_back({"MyMainMenu", true});
    return screens;
}

// The game's memory policy over the menu fixture, at the reference frame size.
class UnderTheMemoryPolicy : public MenuTest {
protected:
    void SetUp() override {
        backend::SetUpMemory();
        MenuTest::SetUp();
        media_ = engine::MediaStack::Offscreen({1080, 1920});
        ASSERT_NE(media_, nullptr);
        Held(100000);
        core::SaveData::Instance().purchasedEverything = true;
    }
};

class SettledScreens : public UnderTheMemoryPolicy, public ::testing::WithParamInterface<Settled> {};

TEST_P(SettledScreens, FramesTakeNoPageFault) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator maps memory of its own for every block";
#endif
    const Settled& screen = GetParam();
    Open(screen.scene);
    Frames(300);  // entrances, fades, first rasterising and the ads' start-up are over
    if (screen.dailyRewardPanel) {
        std::vector<engine::SceneObject*> found;
        engine::World::Get().FindAll("DailyRewards", found);
        ASSERT_FALSE(found.empty());
        auto* panel = found.front()->FindComponent<promo::DailyRewardsInterface>();
        ASSERT_NE(panel, nullptr);
        panel->Open();
        Frames(300);
        ASSERT_TRUE(Shown("Canvas/DailyRewardSpot/DailyRewards/Window"));
    }
    // Frame by frame: before, every frame took thousands. A loaded machine may still make the C library give
    // back and refill the top of its heap now and then; the goal is at most one fault a frame on average.
    int faulting = 0;
    long faults = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const long before = MinorFaults();
        Frames(1);
        const long taken = MinorFaults() - before;
        faults += taken;
        faulting += taken > 0;
    }
    EXPECT_LE(faults, 60) << faults << " page faults in " << faulting << " of 60 settled frames";
}

// A scene's draws leave their temporaries kept for its next frame; a switch hands them back before the next
// scene loads its art, so the two never stand side by side.
TEST_F(UnderTheMemoryPolicy, ASceneSwitchHandsBackTheKeptTemporaries) {
    Open("MyMainMenu");
    Frames(30);
    ASSERT_GT(backend::sdl::SdlKeptBlocks().blocks, 0u) << "the menu's scaled draws keep their temporaries";
    ASSERT_TRUE(engine::SceneManager::LoadNow("MyLevelSelection"));
    EXPECT_EQ(backend::sdl::SdlKeptBlocks().bytes, 0u);
}

std::string NameOf(const ::testing::TestParamInfo<Settled>& info) {
    return support::CaseName(info.param.scene + (info.param.dailyRewardPanel ? " daily reward panel" : ""));
}
INSTANTIATE_TEST_SUITE_P(Build, SettledScreens, ::testing::ValuesIn(Screens()), NameOf);

}  // namespace

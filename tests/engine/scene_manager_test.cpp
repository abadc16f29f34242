// Scene loads by name: immediate loads switch at the end of the frame, background loads report progress
// while frames go on, and a missing scene leaves the current one running.
#include <filesystem>
#include <fstream>

#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

using namespace engine;

namespace {

// Writes small scene files into a temporary folder, makes that folder the only asset root and asks
// SceneManager for scenes while stepping frames by hand. LoadNow has switched by the time it
// returns, whereas LoadScene and LoadSceneInBackground are requests that take effect during Step,
// so checks stand on both sides of Step. Looking up root objects by name tells which scene is
// alive. The include test goes through SceneLoader::Check instead, which takes a scene name and
// returns problem lines.
class SceneManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The roots are shared by the whole process, so they are saved before being replaced.
        // TearDown puts them back while folder_ still exists, and later tests do not search a
        // folder that is gone.
        savedRoots_ = Resources::Roots();
        // Must come before WriteScene, since an ofstream does not create missing folders and would
        // fail without a word.
        std::filesystem::create_directories(folder_.path() / "scenes");
        WriteScene("First", R"({"objects":[{"name":"FirstRoot"},{"name":"Music","persistent":true}]})");
        WriteScene("Second", R"({"objects":[{"name":"SecondRoot"}]})");
        Resources::SetRoots({folder_.path()});
    }
    void TearDown() override {
        Resources::SetRoots(savedRoots_);
        EngineTest::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded at once. Writing an existing name replaces its text.
    void WriteScene(const std::string& name, const std::string& text) {
        std::ofstream(folder_.path() / "scenes" / (name + ".json")) << text;
    }
    static bool Has(const char* name) { return World::Get().Find(name) != nullptr; }

    TempDataFolder folder_;
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(SceneManagerTest, ImmediateLoadSwitchesAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadNow("First"));
    SceneManager::LoadScene("Second");
    EXPECT_TRUE(Has("FirstRoot")) << "the old scene lives until the frame ends";
    Step(1);
    EXPECT_EQ(SceneManager::ActiveScene(), "Second");
    EXPECT_FALSE(Has("FirstRoot"));
    EXPECT_TRUE(Has("SecondRoot"));
    EXPECT_TRUE(Has("Music")) << "persistent objects survive";
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressThenSwitches) {
    ASSERT_TRUE(SceneManager::LoadNow("First"));
    auto progress = SceneManager::LoadSceneInBackground("Second");
    // The handle is shared with the loader: the test keeps this one pointer and reads new values
    // through it after each Step.
    EXPECT_EQ(progress->progress, 0.0f);
    std::vector<float> seen;
    // The limit of ten frames turns a load that never completes into a failed check below instead
    // of a hang.
    while (!progress->complete && seen.size() < 10) {
        // Checked before Step, because the Step that completes the load also removes the old
        // scene.
        EXPECT_TRUE(Has("FirstRoot")) << "frames go on in the old scene until the switch";
        Step(1);
        seen.push_back(progress->progress);
    }
    ASSERT_TRUE(progress->complete);
    EXPECT_FALSE(progress->failed);
    // Equal neighbours count as sorted, so progress may stand still for a frame but must not fall:
    // 0.5, 0.5, 1 passes and 0.5, 0.4, 1 does not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_GT(seen.size(), 1u) << "the switch comes after at least one frame of progress";
    EXPECT_EQ(SceneManager::ActiveScene(), "Second");
    EXPECT_TRUE(Has("SecondRoot"));
}

TEST_F(SceneManagerTest, MissingSceneKeepsTheCurrentOneAndLogs) {
    ASSERT_TRUE(SceneManager::LoadNow("First"));
    // This call hands back no result, so the failure can be seen only in the log once the frame
    // has ended.
    SceneManager::LoadScene("Nowhere");
    Step(1);
    EXPECT_EQ(SceneManager::ActiveScene(), "First");
    EXPECT_TRUE(Has("FirstRoot"));
    EXPECT_TRUE(LogHasLineStartingWith("Scene load failed: scene not found: Nowhere"));

    auto progress = SceneManager::LoadSceneInBackground("Nowhere");
    Step(2);
    // A failed load is also complete; code that waits on complete alone would otherwise wait
    // forever.
    EXPECT_TRUE(progress->complete);
    EXPECT_TRUE(progress->failed);
    EXPECT_TRUE(Has("FirstRoot"));
}

TEST_F(SceneManagerTest, TheLastLoadAskedForWins) {
    WriteScene("Third", R"({"objects":[{"name":"ThirdRoot"}]})");
    struct Case {
        const char* name;
        std::vector<std::pair<bool, const char*>> requests;  // (background, scene), in the order asked
        const char* expected;
    };
    const Case cases[] = {
        {"background then immediate", {{true, "Second"}, {false, "Third"}}, "Third"},
        {"immediate then background", {{false, "Third"}, {true, "Second"}}, "Second"},
        {"background twice", {{true, "Second"}, {true, "Third"}}, "Third"},
    };
    for (const auto& c : cases) {
        // Each case starts afresh, so neither the scene nor a request left by the case before can
        // decide the outcome.
        Engine::Reset();
        ASSERT_TRUE(SceneManager::LoadNow("First"));
        std::vector<std::shared_ptr<const SceneLoadProgress>> progresses;
        // In the first case Second is asked for in the background and then overtaken by Third. Its
        // handle must still become complete although Second never becomes the active scene.
        for (const auto& [background, scene] : c.requests) {
            if (background) progresses.push_back(SceneManager::LoadSceneInBackground(scene));
            else SceneManager::LoadScene(scene);
        }
        Step(6);
        EXPECT_EQ(SceneManager::ActiveScene(), c.expected) << c.name;
        EXPECT_TRUE(Has((std::string(c.expected) + "Root").c_str())) << c.name;
        for (const auto& p : progresses) EXPECT_TRUE(p->complete) << c.name << ": nobody waits forever on " << p->scene;
    }
}

// Including leads to ping, ping to pong and pong back to ping, so the loop is reported under
// ping.json, the first file met again while still open. The leaf case includes one file twice side
// by side, where the first use has ended before the second begins. The included files lie in the
// asset root and not in scenes, because include names are resolved from the root.
TEST_F(SceneManagerTest, IncludeLoopsAreReportedAndSharedIncludesAreNot) {
    std::ofstream(folder_.path() / "self.json") << R"([{"name":"S","children":{"$include":"self.json"}}])";
    std::ofstream(folder_.path() / "triple.json")
        << R"([{"$include":"triple.json"},{"$include":"triple.json"},{"$include":"triple.json"}])";
    std::ofstream(folder_.path() / "ping.json") << R"([{"name":"Ping","children":{"$include":"pong.json"}}])";
    std::ofstream(folder_.path() / "pong.json") << R"([{"name":"Pong","children":{"$include":"ping.json"}}])";
    std::ofstream(folder_.path() / "leaf.json") << R"([{"name":"Leaf"}])";
    struct Case { const char* children; const char* problem; };
    // A null problem means that the scene must give no problem lines.
    const Case cases[] = {
        {R"({"$include":"self.json"})", "include loop: self.json"},
        {R"({"$include":"triple.json"})", "include loop: triple.json"},
        {R"({"$include":"ping.json"})", "include loop: ping.json"},
        {R"([{"name":"A","children":{"$include":"leaf.json"}},{"name":"B","children":{"$include":"leaf.json"}}])", nullptr},
    };
    for (const auto& c : cases) {
        // The children text is pasted in as raw JSON, so it must be a complete value. The same
        // scene name is rewritten each round, which works only because Check reads the file again.
        WriteScene("Including", std::string(R"({"objects":[{"name":"Top","children":)") + c.children + "}]}");
        const auto problems = SceneLoader::Check("Including");
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << c.children << ": " << problems.front();
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.children;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST_F(SceneManagerTest, SceneNamesCannotLeaveTheAssetRoots) {
    // This file really exists at scenes/../Outside.json, so the load must be refused because of
    // its name and not because nothing was found.
    std::ofstream(folder_.path() / "Outside.json") << R"({"objects":[{"name":"Escaped"}]})";
    EXPECT_FALSE(SceneManager::LoadNow("../Outside"));
    EXPECT_FALSE(Has("Escaped"));
}

}  // namespace

// Scene art follows the scene on screen: a switch frees what only the old scene held, keeps what the new
// scene names (shown or not yet); a screen too large to be freed at the switch lets go of its art once the
// frames after it have freed it.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

class SceneTextures : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"a", "b", "shared", "later"})
            WritePng(std::string("art/") + name + ".png", 4, 4, [](int, int) { return kGreen; });
    }
    // A scene of full-screen pictures, the last of them on a hidden panel when asked.
    void WriteScene(const std::string& name, std::vector<std::string> shown, const std::string& hidden = "") {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& art : shown)
            children.push_back({{"name", art}, {"rect", {{"stretch", true}}},
                                {"components", {{{"type", "Image"}, {"sprite", "art/" + art + ".png"}}}}});
        if (!hidden.empty())
            children.push_back({{"name", "Panel"}, {"shown", false}, {"rect", {{"stretch", true}}},
                                {"components", {{{"type", "Image"}, {"sprite", "art/" + hidden + ".png"}}}}});
        std::filesystem::create_directories(root_ / "scenes");
        std::ofstream(root_ / "scenes" / (name + ".json"))
            << nlohmann::json{{"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}}}}}.dump();
    }
    void Show(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadNow(scene));
        Step(1);
    }
    static std::weak_ptr<const engine::Texture> Loaded(const std::string& art) {
        return engine::Services::Get().textures->Get("art/" + art + ".png");
    }
};

TEST_F(SceneTextures, ASwitchFreesWhatOnlyTheOldSceneHeldAndKeepsWhatTheNewOneNames) {
    WriteScene("First", {"a", "shared", "later"});
    WriteScene("Second", {"shared", "b"}, "later");
    Show("First");
    const auto a = Loaded("a"), shared = Loaded("shared"), later = Loaded("later");

    Show("Second");
    EXPECT_TRUE(a.expired()) << "only the first scene showed it";
    EXPECT_FALSE(shared.expired()) << "both scenes show it: never decoded twice";
    EXPECT_FALSE(later.expired()) << "the second scene names it on a hidden panel";
    EXPECT_EQ(Loaded("shared").lock(), shared.lock());
    const auto b = Loaded("b");

    Show("First");
    EXPECT_TRUE(b.expired());
    EXPECT_EQ(Loaded("later").lock(), later.lock()) << "kept through both switches";
}

TEST_F(SceneTextures, ALargeScreenLetsGoOfItsArtOnceItsObjectsAreFreed) {
    WriteScene("Second", {"b"});
    // A picture and 21,000 empty objects: more than any screen the game ships.
    nlohmann::json fillers = nlohmann::json::array();
    for (int i = 0; i < 21000; ++i) fillers.push_back({{"name", "F"}});
    std::ofstream(root_ / "scenes" / "Large.json") << nlohmann::json{
        {"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}},
                      {"children", {{{"name", "A"}, {"rect", {{"stretch", true}}},
                                     {"components", {{{"type", "Image"}, {"sprite", "art/a.png"}}}}},
                                    {{"name", "Fillers"}, {"children", fillers}}}}}}}}.dump();
    Show("Large");
    const auto a = Loaded("a");

    Show("Second");
    EXPECT_EQ(engine::World::Get().Find("A"), nullptr) << "nothing of the old screen is found after the switch";
    ASSERT_GT(engine::World::Get().waitingToBeFreed(), 0u);
    for (int frame = 0; frame < 30 && engine::World::Get().waitingToBeFreed() > 0; ++frame) Step(1);
    EXPECT_EQ(engine::World::Get().waitingToBeFreed(), 0u);
    EXPECT_TRUE(a.expired()) << "freed with the last of the old screen's objects";
    EXPECT_FALSE(Loaded("b").expired());
}

}  // namespace
}  // namespace ui::testing

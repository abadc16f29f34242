// The background music carrier: the first survives scene loads, a later one loses its object at creation.
#include "flow/bg_sound_controller.h"

#include "flow_fixture.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

namespace {

// Stands for the music object's player: counts starts and destructions by tag.
class MusicProbe : public engine::Component {
public:
    std::string tag;
    static inline std::vector<std::string> journal;
    void Start() override { journal.push_back(tag + ".Start"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};
STYLEDUEL_COMPONENT(MusicProbe) { t.Field("tag", &MusicProbe::tag); }

constexpr const char* kSceneWithMusic = R"({"objects": [
    {"name": "Music", "components": [{"type": "BgSoundController"}, {"type": "MusicProbe", "tag": "%s"}]},
    {"name": "Screen"}]})";

std::string SceneWithMusic(const char* tag) {
    std::string text = kSceneWithMusic;
    text.replace(text.find("%s"), 2, tag);
    return text;
}

class MusicCarrier : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        MusicProbe::journal.clear();
        WriteScene("First", SceneWithMusic("first"));
        WriteScene("Second", SceneWithMusic("second"));
    }
};

TEST_F(MusicCarrier, ASecondCarrierIsDestroyedBeforeItStartsAndTheFirstPlaysOn) {
    EXPECT_EQ(BgSoundController::Instance(), nullptr) << "nothing creates a carrier on its own";
    ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
    BgSoundController* first = BgSoundController::Instance();
    ASSERT_NE(first, nullptr);
    Step(1);
    engine::SceneManager::LoadScene("Second");
    Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Second");
    EXPECT_EQ(BgSoundController::Instance(), first);
    std::vector<engine::GameObject*> music;
    engine::World::Get().FindAll("Music", music);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], &first->gameObject());
    // The second music never started, and the first was neither destroyed nor restarted.
    EXPECT_EQ(MusicProbe::journal, std::vector<std::string>{"first.Start"});
}

TEST_F(MusicCarrier, TheCarrierSurvivesLoadsOfScenesWithoutMusic) {
    WriteScene("Plain", R"({"objects": [{"name": "Screen"}]})");
    ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
    BgSoundController* first = BgSoundController::Instance();
    engine::SceneManager::LoadScene("Plain");
    Step(2);
    EXPECT_EQ(BgSoundController::Instance(), first);
    EXPECT_NE(engine::World::Get().Find("Music"), nullptr);
}

}  // namespace

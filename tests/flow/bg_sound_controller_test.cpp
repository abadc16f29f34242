// The background music carrier: the first survives scene loads and plays on; one that a later scene brings
// loses its music object as it is created, before it can start.
#include "flow/bg_sound_controller.h"

#include "engine/audio/sound_files.h"
#include "engine/audio/sound_player.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/world.h"
#include "flow_fixture.h"

namespace {

// Records which music objects ever started.
class MusicProbe : public engine::Component {
public:
    // Filled from the scene's JSON, so an entry in started tells which scene the music object came
    // from.
    std::string tag;
    // Static, so it outlives the probes and their scenes; it also carries over between tests,
    // which is why SetUp clears it.
    static inline std::vector<std::string> started;
    void Start() override { started.push_back(tag); }
};
STYLEDUEL_TEST_COMPONENT(MusicProbe) { t.Field("tag", &MusicProbe::tag); }

// The tag is spliced into the JSON as it is, so it must hold no quotes or backslashes.
std::string SceneWithMusic(const std::string& tag) {
    return R"({"objects": [
        {"name": "Music", "components": [{"type": "BgSoundController"},
            {"type": "SoundPlayer", "clip": "sounds/music.wav", "loop": true},
            {"type": "MusicProbe", "tag": ")" + tag + R"("}]},
        {"name": "Screen"}]})";
}

class MusicCarrier : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        MusicProbe::started.clear();
        // Twenty seconds is far more than the two one-second runs, so the looping clip never wraps
        // and a later play position is always the larger one.
        engine::testing::WriteFile(folder.path() / "assets/sounds/music.wav",
                                   engine::testing::SilentWav(8000, 1, 8, 8000 * 20));  // 20 s
        saved_ = engine::Services::Get();
        engine::Services::Get().audio = &mixer_;
        engine::Services::Get().clips = &clips_;
        WriteScene("First", SceneWithMusic("first"));
        WriteScene("Second", SceneWithMusic("second"));
        WriteScene("Plain", R"({"objects": [{"name": "Screen"}]})");
    }
    void TearDown() override {
        FlowTest::TearDown();
        // SetUp pointed the shared services at this fixture's own mixer and clip cache, which end
        // with it, so the earlier services must be back before then.
        engine::Services::Get() = saved_;
    }
    engine::AudioMixer mixer_{engine::AudioMixer::Mode::Simulated};
    // Built from mixer_, so it must stay declared after it; members are destroyed in reverse, and
    // the cache goes first.
    engine::ClipCache clips_{mixer_};

private:
    engine::Services saved_;
};

TEST_F(MusicCarrier, ASecondCarrierGoesAtCreationAndTheFirstMusicPlaysOnWithoutARestart) {
    EXPECT_EQ(flow::BgSoundController::Instance(), nullptr) << "nothing creates a carrier on its own";
    ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
    flow::BgSoundController* first = flow::BgSoundController::Instance();
    ASSERT_NE(first, nullptr);
    auto* music = first->sceneObject().FindComponent<engine::SoundPlayer>();
    Run(1.0f);
    const float before = music->time();
    EXPECT_GT(before, 0.9f);

    // Unlike LoadNow above, this load is checked only after frames have run.
    engine::SceneManager::LoadScene("Second");
    Run(1.0f);
    ASSERT_EQ(engine::SceneManager::ActiveScene(), "Second");
    EXPECT_EQ(flow::BgSoundController::Instance(), first);
    std::vector<engine::SceneObject*> objects;
    engine::World::Get().FindAll("Music", objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0], &first->sceneObject());
    EXPECT_TRUE(music->isPlaying());
    // A restart would leave the position near 1 second after this run, while before + 0.9 is above
    // 1.8, so only uninterrupted play passes.
    EXPECT_GT(music->time(), before + 0.9f) << "the first music went on from where it was";
    EXPECT_EQ(MusicProbe::started, std::vector<std::string>{"first"}) << "the second music never started";
}

TEST_F(MusicCarrier, TheCarrierSurvivesLoadsOfScenesWithoutMusic) {
    ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
    flow::BgSoundController* first = flow::BgSoundController::Instance();
    engine::SceneManager::LoadScene("Plain");
    Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "Plain");
    EXPECT_EQ(flow::BgSoundController::Instance(), first);
    // The Plain scene has no Music object of its own, so the one found here must be the one
    // carried over from First.
    EXPECT_NE(engine::World::Get().Find("Music"), nullptr);
}

}  // namespace

// Audio sources on the simulated mixer: play on the first frame, stop, loop, one-shots, the listener's
// pause, and silence when there is no mixer or the object goes before its first frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/sound_output.h"
#include "engine/audio/sound_player.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/world.h"
#include "sound_files.h"
#include "support/engine_fixture.h"

namespace engine::testing {
namespace {

// The fixture installs its own simulated mixer and clip cache in the global Services, so
// SoundPlayer components play through objects the tests can inspect. Sources are made in the
// World, and Step or Run then advances frames, which starts sounds and moves them along.
// SoundOutput holds the pause and volume settings globally, apart from any mixer. For that reason
// TearDown resets them as well as the services and resource roots, before the fixture's mixer and
// cache are destroyed.
class SoundPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedRoots_ = Resources::Roots();
        root_ = std::filesystem::temp_directory_path() /
                ("styleduel-source-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteFile(root_ / "sounds/tap.wav", SilentWav(8000, 1, 8, 4000));  // 0.5 s
        Resources::SetRoots({root_});
        // This is a copy of the whole structure, so assigning it back in TearDown also removes the
        // pointers to this fixture's members.
        saved_ = Services::Get();
        Services::Get().audio = &mixer_;
        Services::Get().clips = &clips_;
    }
    void TearDown() override {
        Engine::Reset();
        SoundOutput::SetPause(false);
        SoundOutput::SetVolume(1);
        Services::Get() = saved_;
        Resources::SetRoots(savedRoots_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    // The fields are set after the component is added but before any frame runs, which is early
    // enough for playOnCreate to take effect on the first one.
    SoundPlayer* MakeSource(bool playOnCreate, bool loop) {
        SceneObject* o = World::Get().CreateObject("Sfx");
        auto* s = o->AddComponent<SoundPlayer>();
        s->clip = {"sounds/tap.wav"};
        s->playOnCreate = playOnCreate;
        s->loop = loop;
        return s;
    }
    // The mixer must be declared before the cache, which is constructed from it and, by reverse
    // order, destroyed first.
    AudioMixer mixer_{AudioMixer::Mode::Simulated};
    ClipCache clips_{mixer_};

private:
    Services saved_;
    std::filesystem::path root_;
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(SoundPlayerTest, PlaysOnItsFirstFrameOnceOrLooping) {
    struct Case { bool loop; float after; bool playing; };
    // The clip lasts 0.5 s, so a single play is still going at 0.3 s and over at 0.6 s. Looping
    // for 2.2 s makes four full passes and leaves the position near 0.2.
    for (Case c : {Case{false, 0.3f, true}, Case{false, 0.6f, false}, Case{true, 2.2f, true}}) {
        Engine::Reset();
        SoundPlayer* s = MakeSource(true, c.loop);
        EXPECT_FALSE(s->isPlaying()) << "nothing before the first frame";
        Run(c.after);
        EXPECT_EQ(s->isPlaying(), c.playing) << "loop " << c.loop << " after " << c.after;
        if (c.loop) {
            EXPECT_NEAR(s->time(), 0.2f, 0.02f) << "the play position wraps at each loop";
        }
    }
}

TEST_F(SoundPlayerTest, PlayStopAndOneShots) {
    SoundPlayer* s = MakeSource(false, false);
    Step(1);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // The main sound was stopped above, so isPlaying can be true below only because it counts
    // one-shots too.
    s->PlayOneShot({"sounds/tap.wav"});
    s->PlayOneShot({"sounds/tap.wav"});
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying()) << "stop also ends the one-shots";
    s->Play();
    s->sceneObject().SetShown(false);
    EXPECT_FALSE(s->isPlaying()) << "deactivating the object stops its sound";
    // Playing on a hidden object starts nothing and logs a message that ends with the object's
    // name.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NE(LogLines().back().find("Cannot play a disabled audio source: Sfx"), std::string::npos);
}

TEST_F(SoundPlayerTest, ListenerPauseHoldsSoundsAndResumesThem) {
    SoundPlayer* s = MakeSource(true, false);
    Run(0.25f);
    SoundOutput::SetPause(true);
    EXPECT_TRUE(mixer_.Paused());
    // Two seconds is four times the clip's length, so the sound survives only if its position is
    // held at 0.25.
    Run(2.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    SoundOutput::SetPause(false);
    // After the pause the position goes to about 0.45, just short of the end, and the next 0.1 s
    // takes it past 0.5.
    Run(0.2f);
    EXPECT_TRUE(s->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(s->isPlaying());

    SoundOutput::SetVolume(1.5f);
    EXPECT_EQ(mixer_.MasterVolume(), 1.0f);
    SoundOutput::SetVolume(0.25f);
    EXPECT_EQ(mixer_.MasterVolume(), 0.25f);
}

TEST_F(SoundPlayerTest, ListenerSettingsReachAMixerThatAppearsLater) {
    Services::Get().audio = nullptr;
    SoundOutput::SetPause(true);
    SoundOutput::SetVolume(0.5f);
    SoundPlayer* s = MakeSource(true, false);
    Step(2);
    EXPECT_FALSE(s->isPlaying()) << "no mixer: silent, and no harm done";
    Services::Get().audio = &mixer_;
    // The settings were made while there was no mixer, and one frame is enough to carry them over
    // to the new one.
    Step(1);
    EXPECT_TRUE(mixer_.Paused());
    EXPECT_EQ(mixer_.MasterVolume(), 0.5f);
}

TEST_F(SoundPlayerTest, ObjectDestroyedWhileWakingNeverSounds) {
    struct SelfDestruct : Component {
        void OnCreate() override { World::Get().Destroy(&sceneObject()); }
    };
    SceneObject* o = World::Get().CreateObject("Gone");
    // The object stays hidden while it is put together, so its components wake when it is shown,
    // with SelfDestruct added ahead of the player.
    o->SetShown(false);
    o->AddComponent<SelfDestruct>();
    auto* s = o->AddComponent<SoundPlayer>();
    s->clip = {"sounds/tap.wav"};
    o->SetShown(true);
    Step(1);
    // Had it played, one channel would still be busy with the half-second clip.
    AudioClipPtr clip = clips_.Get("sounds/tap.wav");
    for (int i = 0; i < AudioMixer::kChannels; ++i) EXPECT_TRUE(mixer_.Play(clip, false, 1)) << "channel " << i;
}

}  // namespace
}  // namespace engine::testing

// Sound lengths, the clip cache, and voices on the simulated mixer and on the dummy audio device.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/sound_duration.h"
#include "engine/log.h"
#include "engine/resources.h"
#include <SDL_mixer.h>

#include "backend/sdl/sdl_sound.h"

#include "sound_files.h"

namespace engine::testing {
namespace {

// These tests cover three layers: reading a length from raw bytes, caching clips by path, and
// playing them as voices. The first group passes byte vectors built in memory straight to
// ReadSoundDuration. The fixture group writes real files to a temporary directory, makes that
// directory the only resource root, then builds a mixer, a cache on top of it and voices from the
// cached clips. Time in a mixer moves by the seconds given to Update, so the tests can check exact
// positions without waiting.
TEST(SoundDurationTest, ReadsWavAndOggLengths) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<double> seconds;
    };
    std::vector<std::uint8_t> truncatedOgg = OggVorbisPages(44100, 88200);
    // The first page has a 28-byte header, so 40 bytes keep 12 bytes of its packet: the 7-byte
    // signature, the 4-byte version and the channel count. The cut falls just before the sample
    // rate, without which no length can be worked out.
    truncatedOgg.resize(40);
    // Expected lengths are frames divided by rate, such as 4000 / 8000 = 0.5. A valid format with
    // no data is 0.0 seconds, while input that cannot be understood gives no value at all. The Ogg
    // case gets 88200 / 44100 = 2.0 only if the reader passes over the final page, whose all-ones
    // position marks no sample. The patched offsets 22 and 32 are the low bytes of the channel
    // count and the block size in the WAV header.
    const Case cases[] = {
        {"8-bit mono wav", SilentWav(8000, 1, 8, 4000), 0.5},
        {"16-bit stereo wav", SilentWav(22050, 2, 16, 22050), 1.0},
        {"empty wav", SilentWav(44100, 2, 16, 0), 0.0},
        {"ogg vorbis", OggVorbisPages(44100, 88200), 2.0},
        {"truncated ogg", truncatedOgg, std::nullopt},
        {"not a sound", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, std::nullopt},
        // A header's sizes count only as far as the file goes: 4 GB claimed, 4000 bytes there.
        {"data chunk claiming 4 GB", WavClaiming(SilentWav(8000, 1, 8, 4000), 0xFFFFFFF0u), 0.5},
        {"data chunk claiming a little more", WavClaiming(SilentWav(8000, 1, 8, 4000), 8001), 0.5},
        {"odd-sized chunk before the data", WavWithChunkBeforeData(SilentWav(8000, 1, 8, 4000), "LIST", 5, 5), 0.5},
        {"chunk before the data running past the end",
         WavWithChunkBeforeData(SilentWav(8000, 1, 8, 4000), "LIST", 4, 0xFFFFFF00u), std::nullopt},
        {"no format chunk", [] { auto w = SilentWav(8000, 1, 8, 4); w.resize(12); return w; }(), std::nullopt},
        {"no channels", [] { auto w = SilentWav(8000, 1, 8, 40); w[22] = 0; return w; }(), std::nullopt},
        {"no block size", [] { auto w = SilentWav(8000, 1, 8, 40); w[32] = 0; return w; }(), std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> seconds = ReadSoundDuration(c.bytes);
        // This has to stop the test on a mismatch, because the comparison below dereferences both
        // optionals after checking only one of them.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
        }
    }
}

// Reading a length never allocates what a header claims: in a child process whose address space may grow
// by no more than 1 GB, a WAV claiming a 4 GB data chunk still reads as the half second it holds.
TEST(SoundDurationTest, AHeaderClaiming4GbCostsNoMoreMemoryThanTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit would allow";
#else
    const std::vector<std::uint8_t> liar = WavClaiming(SilentWav(8000, 1, 8, 4000), 0xFFFFFFF0u);
    // A lowered limit would stay with the process for the tests that follow, so only a forked
    // child takes it on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        // The first number in statm is the total program size in pages. Exit code 3 marks a failed
        // setup, which keeps it apart from code 1 for a wrong length.
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1) _exit(3);
        std::fclose(statm);
        // The limit is relative to what the process already uses, since the test program's own
        // size varies. 1 GB of headroom is ample for a 4000-byte sound but too little for the
        // claimed 4 GB.
        const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t{1} << 30);
        const rlimit cap{limit, limit};
        if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(3);
        const std::optional<double> seconds = ReadSoundDuration(liar);
        // _exit ends the child at once, without running exit handlers or flushing stdio buffers
        // copied from the parent.
        _exit(seconds && *seconds == 0.5 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended normally, so a child killed by a
    // signal fails here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so this must be set before a test constructs
        // a device mixer.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetLogEcho(false);
        ClearLog();
        // The roots are shared by the whole process and are put back in TearDown.
        savedRoots_ = Resources::Roots();
        // The process id and test name keep tests running in parallel from writing to or deleting
        // each other's files.
        root_ = std::filesystem::temp_directory_path() /
                ("styleduel-audio-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteFile(root_ / "sounds/tap.wav", SilentWav(8000, 1, 8, 4000));     // 0.5 s
        WriteFile(root_ / "sounds/music.ogg", OggVorbisPages(44100, 88200));  // 2 s
        Resources::SetRoots({root_});
    }
    void TearDown() override {
        Resources::SetRoots(savedRoots_);
        std::filesystem::remove_all(root_);
        SetLogEcho(true);
    }
    std::filesystem::path root_;

private:
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(AudioTest, ClipsAreLoadedOnceAndMissingOnesLoggedOnce) {
    AudioMixer mixer(AudioMixer::Mode::Simulated);
    ClipCache clips(mixer);
    const AudioClipPtr tap = clips.Get("sounds/tap.wav");
    ASSERT_NE(tap, nullptr);
    // Comparing pointers shows that the second request returns the same clip object, not an equal
    // copy.
    EXPECT_EQ(clips.Get("sounds/tap.wav"), tap);
    EXPECT_DOUBLE_EQ(tap->Duration(), 0.5);
    EXPECT_EQ(tap->Samples(), nullptr);  // no device: nothing decoded
    EXPECT_DOUBLE_EQ(clips.Get("sounds/music.ogg")->Duration(), 2.0);
    EXPECT_TRUE(LogLines().empty());

    EXPECT_EQ(clips.Get("sounds/none.wav"), nullptr);
    EXPECT_EQ(clips.Get("sounds/none.wav"), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Sound not found: sounds/none.wav"});
}

TEST_F(AudioTest, SimulatedVoicesAdvanceLoopAndEnd) {
    AudioMixer mixer(AudioMixer::Mode::Simulated);
    EXPECT_FALSE(mixer.HasDevice());
    ClipCache clips(mixer);
    const AudioClipPtr tap = clips.Get("sounds/tap.wav");

    const Voice once = mixer.Play(tap, false, 1);
    const Voice looping = mixer.Play(tap, true, 1);
    ASSERT_TRUE(once);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_DOUBLE_EQ(mixer.Position(once), 0);

    mixer.Update(0.25);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_DOUBLE_EQ(mixer.Position(once), 0.25);

    // The total is now 0.75 s against a 0.5 s clip: the single voice has ended, while the looping
    // one has wrapped once and stands at 0.75 - 0.5 = 0.25.
    mixer.Update(0.5);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_DOUBLE_EQ(mixer.Position(looping), 0.25);
    EXPECT_EQ(mixer.LoopsCompleted(looping), 1);

    // Playing the same clip again restarts it from the beginning as a new voice.
    mixer.Stop(looping);
    EXPECT_FALSE(mixer.IsPlaying(looping));
    const Voice restarted = mixer.Play(tap, true, 1);
    EXPECT_TRUE(mixer.IsPlaying(restarted));
    EXPECT_DOUBLE_EQ(mixer.Position(restarted), 0);
    EXPECT_EQ(mixer.LoopsCompleted(restarted), 0);
    // The old handle stays stopped even when its channel is reused.
    EXPECT_EQ(restarted.channel, once.channel);
    // Both handles name the same channel here, so a voice must be told apart by more than its
    // channel number.
    EXPECT_FALSE(mixer.IsPlaying(once));
}

TEST_F(AudioTest, ListenerPauseHoldsEveryVoice) {
    AudioMixer mixer(AudioMixer::Mode::Simulated);
    ClipCache clips(mixer);
    const AudioClipPtr tap = clips.Get("sounds/tap.wav");
    const Voice before = mixer.Play(tap, false, 1);
    mixer.Update(0.1);

    mixer.SetPaused(true);
    const Voice during = mixer.Play(tap, false, 1);
    // Five seconds is ten times the clip's length, so either voice would have ended if the pause
    // let time through.
    mixer.Update(5);
    EXPECT_TRUE(mixer.IsPlaying(before));
    EXPECT_TRUE(mixer.IsPlaying(during));
    EXPECT_DOUBLE_EQ(mixer.Position(before), 0.1);
    EXPECT_DOUBLE_EQ(mixer.Position(during), 0);

    mixer.SetPaused(false);
    mixer.Update(0.2);
    EXPECT_DOUBLE_EQ(mixer.Position(before), 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(mixer.Position(during), 0.2);

    // Volumes above 1 are clamped to 1, and 0 is accepted as it is.
    mixer.SetMasterVolume(3);
    EXPECT_EQ(mixer.MasterVolume(), 1);
    mixer.SetMasterVolume(0);
    EXPECT_EQ(mixer.MasterVolume(), 0);
}

TEST_F(AudioTest, BusyChannelsAndMissingClipsGiveEmptyVoices) {
    AudioMixer mixer(AudioMixer::Mode::Simulated);
    ClipCache clips(mixer);
    const AudioClipPtr tap = clips.Get("sounds/tap.wav");
    EXPECT_FALSE(mixer.Play(nullptr, false, 1));
    // Looping voices never run out by themselves, so every channel stays taken until StopAll.
    for (int i = 0; i < AudioMixer::kChannels; ++i) ASSERT_TRUE(mixer.Play(tap, true, 1));
    // Clearing here leaves the refused Play below as the only possible source of the expected
    // line.
    ClearLog();
    EXPECT_FALSE(mixer.Play(tap, false, 1));
    EXPECT_EQ(LogLines(), std::vector<std::string>{"No free sound channel for sounds/tap.wav"});
    mixer.StopAll();
    EXPECT_TRUE(mixer.Play(tap, false, 1));
}

TEST_F(AudioTest, DeviceModePlaysDecodedClipsOnTheDummyDriver) {
    AudioMixer mixer(AudioMixer::Mode::Device);
    ASSERT_TRUE(mixer.HasDevice()) << (LogLines().empty() ? "" : LogLines().back());
    ClipCache clips(mixer);
    const AudioClipPtr tap = clips.Get("sounds/tap.wav");
    ASSERT_NE(tap, nullptr);
    EXPECT_NE(tap->Samples(), nullptr);
    EXPECT_DOUBLE_EQ(tap->Duration(), 0.5);

    const Voice music = mixer.Play(tap, true, 0.5f);
    ASSERT_TRUE(music);
    mixer.Update(0.1);
    EXPECT_TRUE(mixer.IsPlaying(music));
    // The position equals the step given to Update, even though hardly any real time has passed on
    // the device.
    EXPECT_DOUBLE_EQ(mixer.Position(music), 0.1);
    mixer.SetPaused(true);
    mixer.Update(0.1);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_DOUBLE_EQ(mixer.Position(music), 0.1);
    mixer.SetPaused(false);
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));
}

// The decoder is handed sizes the file really has: a header claiming 4 GB decodes the 0.5 s that are there.
TEST_F(AudioTest, DeviceModeDecodesOnlyWhatAWavReallyHolds) {
    // The cache has not been asked for this path yet, so the file only needs to exist before Get.
    WriteFile(root_ / "sounds/liar.wav", WavClaiming(SilentWav(8000, 1, 8, 4000), 0xFFFFFFF0u));
    AudioMixer mixer(AudioMixer::Mode::Device);
    ASSERT_TRUE(mixer.HasDevice());
    ClipCache clips(mixer);
    const AudioClipPtr liar = clips.Get("sounds/liar.wav");
    ASSERT_NE(liar, nullptr) << (LogLines().empty() ? "" : LogLines().back());
    ASSERT_NE(liar->Samples(), nullptr);
    EXPECT_DOUBLE_EQ(liar->Duration(), 0.5);
    // The cast relies on device-mode samples being MixerSamples. The bound is 705600 bytes, or 4 s
    // of 16-bit stereo at 44100 Hz. Half a second in that format takes 88200 bytes, so there is
    // room for other output formats while a decode of the claimed size would still fail.
    EXPECT_LE(static_cast<const backend::sdl::MixerSamples&>(*liar->Samples()).Chunk()->alen, 4u * 44100 * 2 * 2) << "decoded at most 4000 samples' worth, resampled";
}

}  // namespace
}  // namespace engine::testing

// The main menu as it ships (assets/scenes/MyMainMenu.json): play and challenges with the four-second bar,
// the load-once rule, reset behind its confirmation, ads off, the three links, quit and back, and the
// sound and music switches written to the save at once.
#include "flow/main_menu.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_player.h"
#include "engine/time.h"
#include "flow/audio_settings.h"
#include "menu_fixture.h"
#include "support/case_name.h"

namespace {

using nlohmann::json;

// Drives the shipped main menu by taps and counted frames, then checks the scene tree, the held
// save record, the save file, the log and the recorded events. OpenMenu gives a test the menu with
// the daily reward window out of the way; tests about that window or the splash open their scene
// themselves. Save values and the Initialized flag must be arranged before the menu opens, because
// its start may load the file over the held record. A frame is 1/64 s, so the four-second bar
// takes 256 frames and the tests can count them exactly.
class MainMenuScreen : public MenuTest {
protected:
    // The base set-up has to come first: it puts the resource roots back to the defaults, which
    // would drop any stub made earlier. The stubs share one folder in front of the build's own
    // scenes, so each call keeps those before it.
    void SetUp() override {
        MenuTest::SetUp();
        for (const char* scene : {"FashionStyle", "IndianStyle", "RedCarpetStyle", "MyLevelSelection"}) StubScene(scene);
    }
    static flow::Tarn_MainMenu& Menu() { return Get<flow::Tarn_MainMenu>("MainMenu"); }
    // Opens the menu and closes the daily reward window that comes up by itself while a reward waits.
    static void OpenMenu() {
        Open("MyMainMenu");
        // Open has already run the first frame; one more lets the reward window come up before it
        // is looked for.
        Frames(1);
        if (Shown(kDailyWindow)) Tap(std::string(kDailyWindow) + "/Card/CloseWindow");
        ASSERT_FALSE(Shown(kDailyWindow));
    }
    static constexpr const char* kDailyWindow = "Canvas/DailyRewardSpot/DailyRewards/Window";
    // Frames from now until the scene changes (at most `limit` seconds).
    static int FramesUntilSceneChanges(int limit = 64 * 10) {
        // A copy is needed: Scene() returns a reference to the active scene's name, and comparing
        // that with itself would not show a change.
        const std::string start = Scene();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (Scene() != start) return i;
        }
        // No change within the limit gives -1, which fails the expected count instead of looping
        // on.
        return -1;
    }
};

struct PlayTwiceCase {
    const char* name;
    int framesBetween;  // frames of 1/64 s from the first press to the second
};

class PlayPressedTwice : public MainMenuScreen, public ::testing::WithParamInterface<PlayTwiceCase> {};

// The second press must start the bar again rather than let the first run out. In the 255-frame
// case the first bar is one frame short of full, so without a restart the scene would change on
// the very next frame instead of 256 frames after the second press.
TEST_P(PlayPressedTwice, RestartsTheBarSoTheSceneOpensFourSecondsAfterTheLastPress) {
    OpenMenu();
    Tap("Canvas/Menu/Play");
    // Tap has already run one frame, so one fewer is stepped here; a gap of 1 steps none.
    Frames(GetParam().framesBetween - 1);
    // The loading view covers the menu, so a finger cannot reach the button again; the operation can be.
    EXPECT_EQ(ui::PointerInput::ObjectAt(*ui::Canvas::ScreenCenterOf(*FindObject("Canvas/Menu/Play")))->name(), "Loading");
    Menu().PlayBtn();
    Frames(1);
    // One frame of 1/64 s out of four seconds is 1/256. Powers of two are exact in a float, so
    // plain equality works.
    EXPECT_EQ(Get<ui::Image>("Canvas/Loading/Card/Bar/Fill").fillLevel, 1.0f / 256) << "from empty again";
    // The frame stepped above was the first of 256, which leaves 255.
    EXPECT_EQ(FramesUntilSceneChanges(), 255) << "four seconds of frames after the last press";
    EXPECT_EQ(Scene(), "ModeSelection");
}

INSTANTIATE_TEST_SUITE_P(Gaps, PlayPressedTwice,
                         ::testing::Values(PlayTwiceCase{"next frame", 1}, PlayTwiceCase{"half a second", 32},
                                           PlayTwiceCase{"a frame before the bar is full", 255}),
                         support::ByName{});

TEST_F(MainMenuScreen, PlayReportsTheMenuAndChallengesLeadToCharacterSelection) {
    OpenMenu();
    EXPECT_TRUE(Shown("Canvas/Menu/Play"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    Tap("Canvas/Menu/Challenges");
    EXPECT_TRUE(Shown("Canvas/Loading"));
    // The frame inside Tap was the first of the bar's 256.
    EXPECT_EQ(FramesUntilSceneChanges(), 255);
    EXPECT_EQ(Scene(), "MyPlayerSelection");
    const auto& events = ads::AnalyticsRecorder::Shared().Events();
    // The check is for at least two because character selection is open by now and reports its own
    // start as well; only the menu's two events, which come first, are compared.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].operation, "EventStarted");
    EXPECT_EQ(events[0].sceneName, "MainMenu:Started");
    EXPECT_EQ(events[1].operation, "EventCompleted");
    EXPECT_EQ(events[1].identifier, "MainMenu:Completed");
    EXPECT_EQ(events[1].value, "Completed");
}

// The save on disk says 777 coins; a splash earlier in the run may have loaded (and changed) it already.
struct LoadOnceCase {
    const char* name;
    bool loadedBefore;
    std::int32_t coinsShown;
};

class MenuLoadOnce : public MainMenuScreen, public ::testing::WithParamInterface<LoadOnceCase> {};

// Different coin values tell the sources apart: 777 is on disk and 1234 only in memory. With
// Initialized false the menu loads and shows 777; with it true the 1234 stays. The later 55 is in
// memory alone, so a reload on the second opening would replace it.
TEST_P(MenuLoadOnce, LoadsTheSaveOnlyAsTheFirstScreenOfTheRun) {
    core::SaveData::Instance().Coins = 777;
    core::Tarn_SaveLoad::SaveProgress();
    core::SaveData::Instance().Coins = 1234;
    flow::GameManager::Instance().Initialized = GetParam().loadedBefore;
    OpenMenu();
    EXPECT_TRUE(flow::GameManager::Instance().Initialized);
    EXPECT_EQ(core::SaveData::Instance().Coins, GetParam().coinsShown);
    // Opening the menu again later in the run does not load again.
    core::SaveData::Instance().Coins = 55;
    Open("ModeSelection");
    OpenMenu();
    EXPECT_EQ(core::SaveData::Instance().Coins, 55);
}

INSTANTIATE_TEST_SUITE_P(Runs, MenuLoadOnce,
                         ::testing::Values(LoadOnceCase{"first screen of the run", false, 777},
                                           LoadOnceCase{"after the splash", true, 1234}),
                         support::ByName{});

TEST_F(MainMenuScreen, ResetAsksFirstThenEveryScreenStartsOver) {
    // Marks the record as loaded with five unlocked entries, so the locks seen after the reset
    // must come from the reset and not from the starting state.
    Held(50, {false, false, false, false, false});
    core::SaveData::Instance().isMusic = false;
    core::Tarn_SaveLoad::SaveProgress();
    OpenMenu();
    Tap("Canvas/Menu/Links/ResetProgress");
    ASSERT_TRUE(Shown("Canvas/ResetDialog"));
    Tap("Canvas/ResetDialog/Card/No");
    EXPECT_FALSE(Shown("Canvas/ResetDialog"));
    EXPECT_EQ(core::SaveData::Instance().Coins, 50) << "keeping changes nothing";
    Tap("Canvas/Menu/Links/ResetProgress");
    Tap("Canvas/ResetDialog/Card/Yes");
    EXPECT_FALSE(Shown("Canvas/ResetDialog"));
    EXPECT_TRUE(Shown("Canvas/ResetDoneDialog"));
    EXPECT_EQ(json::parse(SaveFile())["Coins"], 2000);
    EXPECT_TRUE(core::SaveData::Instance().isMusic);
    EXPECT_FALSE(engine::SoundOutput::silenced(engine::SoundGroup::music)) << "the music comes back with the reset";
    EXPECT_EQ(Get<ui::Image>("Canvas/Menu/Music").sprite.path, "ui/buttons/round_music_on.png");

    Open("ModeSelection");
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "2000");
    // Both selection screens use the same Players list. The five open entries are gone after the
    // reset: mode selection leaves three, then character selection extends them to five, with only
    // the first one open.
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Shown("Canvas/Modes/Indian/CoinLock"));
    Open("MyPlayerSelection");
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "2000");
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true, true, true}));
}

// Ads off is bought once: the store's sheet, then the switch and its dialog; a second buy charges
// nothing and says so. The operation itself, run twice, saves each time.
TEST_F(MainMenuScreen, AdsOffIsBoughtOnceAndStaysOff) {
    OpenMenu();
    Tap("Canvas/Menu/NoAds");
    EXPECT_FALSE(core::SaveData::Instance().RemoveAds) << "not before the purchase";
    BuyOnSheet();
    EXPECT_TRUE(Shown("Canvas/AdsOffDialog"));
    EXPECT_TRUE(json::parse(SaveFile())["RemoveAds"]);
    Tap("Canvas/AdsOffDialog/Card/Yes");

    Tap("Canvas/Menu/NoAds");
    BuyOnSheet();
    EXPECT_FALSE(Shown("Canvas/AdsOffDialog"));
    EXPECT_EQ(TextOf("Canvas/StoreMessage/Card/Message"), "You already own Ads off. Nothing was charged.");
    EXPECT_EQ(store::Store::Payments().size(), 1u);

    for (int run = 0; run < 2; ++run) {
        // The file is deleted before each run, so finding RemoveAds in it proves that this very
        // call saved. Otherwise the second run could read what the first one wrote.
        std::filesystem::remove(data / "SavedGame.json");
        Menu().RemoveAds();
        EXPECT_TRUE(json::parse(SaveFile())["RemoveAds"]) << "run " << run;
    }
}

struct LinkCase {
    const char* name;
    const char* button;
    const char* link;
};

class MenuLinks : public MainMenuScreen, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuLinks, OpensItsLinkAndTheMenuStays) {
    OpenMenu();
    Tap(GetParam().button);
    ASSERT_FALSE(engine::App::OpenedLinks().empty());
    EXPECT_EQ(engine::App::OpenedLinks().back(), GetParam().link);
    // A scene change would need frames to take effect, so two pass before the menu is checked to
    // be still open.
    Frames(2);
    EXPECT_EQ(Scene(), "MyMainMenu");
    EXPECT_TRUE(Shown("Canvas/Menu"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuLinks,
    ::testing::Values(LinkCase{"rate us", "Canvas/Menu/Links/RateUs", "https://play.google.com/store/apps/details?id=com.styleduel.game"},
                      LinkCase{"more games", "Canvas/Menu/Links/MoreGames",
                               "https://play.google.com/store/apps/developer?id=Style+Duel+Studio"},
                      LinkCase{"privacy policy", "Canvas/Menu/Links/PrivacyPolicy", "https://styleduel.example.com/privacy-policy"}),
    support::ByName{});

TEST_F(MainMenuScreen, QuitAndBackAskBeforeClosingTheGame) {
    OpenMenu();
    // Back takes effect within the call, so the dialog can be checked without stepping a frame.
    engine::App::NotifyBack();
    EXPECT_TRUE(Shown("Canvas/QuitDialog"));
    engine::App::NotifyBack();
    EXPECT_FALSE(Shown("Canvas/QuitDialog")) << "back closes the question";
    EXPECT_FALSE(engine::App::QuitRequested());
    Tap("Canvas/Menu/Links/Quit");
    Tap("Canvas/QuitDialog/Card/No");
    EXPECT_FALSE(engine::App::QuitRequested());
    Tap("Canvas/Menu/Links/Quit");
    Tap("Canvas/QuitDialog/Card/Yes");
    EXPECT_TRUE(engine::App::QuitRequested());
}

TEST_F(MainMenuScreen, BackClosesTheDailyRewardWindowBeforeAskingToQuit) {
    // Opened directly, since OpenMenu would close the very window this test needs.
    Open("MyMainMenu");
    Frames(1);
    ASSERT_TRUE(Shown(kDailyWindow)) << "a first run has a reward waiting";
    engine::App::NotifyBack();
    EXPECT_FALSE(Shown(kDailyWindow));
    EXPECT_FALSE(Shown("Canvas/QuitDialog"));
    engine::App::NotifyBack();
    EXPECT_TRUE(Shown("Canvas/QuitDialog"));
}

TEST_F(MainMenuScreen, BackWaitsWhileTheBarFills) {
    OpenMenu();
    Tap("Canvas/Menu/Play");
    engine::App::NotifyBack();
    EXPECT_FALSE(Shown("Canvas/QuitDialog"));
    // Back neither asks nor cancels: the bar fills on and the next screen opens on time.
    EXPECT_TRUE(Shown("Canvas/Loading"));
    // With the frame inside Tap this makes 257, one more than the bar needs.
    Seconds(4);
    EXPECT_EQ(Scene(), "ModeSelection");
}

TEST_F(MainMenuScreen, AMissingNextSceneBringsTheMenuBack) {
    // A lone brace is not valid JSON. The stub is found before the build's own ModeSelection, so
    // the scene exists but cannot be loaded.
    StubScene("ModeSelection", "{");
    OpenMenu();
    Tap("Canvas/Menu/Play");
    // Runs a little past the four seconds, so the failed opening and the return to the menu have
    // both happened.
    Seconds(4.1);
    EXPECT_EQ(Scene(), "MyMainMenu");
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_TRUE(LogHasLineStartingWith("ModeSelection could not be opened"));
}

struct SwitchCase {
    const char* name;
    const char* button;
    // Key of the switch in the save file's JSON.
    const char* field;
    engine::SoundGroup group;
    const char* offSprite;
};

class MenuAudioSwitch : public MainMenuScreen, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MenuAudioSwitch, WritesTheSaveAtOnceAndSilencesItsGroup) {
    const SwitchCase& c = GetParam();
    OpenMenu();
    Tap(c.button);
    EXPECT_EQ(json::parse(SaveFile())[c.field], false);
    EXPECT_TRUE(engine::SoundOutput::silenced(c.group));
    EXPECT_EQ(Get<ui::Image>(c.button).sprite.path, c.offSprite);
    engine::SoundPlayer& music = Get<engine::SoundPlayer>("Music");
    // Comparing two conditions checks both directions at once: the music switch must bring Music
    // to zero and leave Click audible, and the sound switch the reverse.
    EXPECT_EQ(music.EffectiveVolume() == 0, c.group == engine::SoundGroup::music);
    EXPECT_EQ(Get<engine::SoundPlayer>("Click").EffectiveVolume() == 0, c.group == engine::SoundGroup::effects);
    Tap(c.button);
    EXPECT_EQ(json::parse(SaveFile())[c.field], true);
    EXPECT_FALSE(engine::SoundOutput::silenced(c.group));
    EXPECT_GT(music.EffectiveVolume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, MenuAudioSwitch,
                         ::testing::Values(SwitchCase{"music", "Canvas/Menu/Music", "isMusic", engine::SoundGroup::music,
                                                      "ui/buttons/round_music_off.png"},
                                           SwitchCase{"sound", "Canvas/Menu/Sound", "isSound", engine::SoundGroup::effects,
                                                      "ui/buttons/round_sound_off.png"}),
                         support::ByName{});

// A restart: the save says music and sound are off; the splash loads it as the carrier starts.
TEST_F(MainMenuScreen, SwitchesSavedOffAreHonouredFromTheFirstFrameOfTheNextRun) {
    core::SaveData::Instance().isMusic = false;
    core::SaveData::Instance().isSound = false;
    core::Tarn_SaveLoad::SaveProgress();
    // Puts the held switches back to their defaults, so the silence below can come only from the
    // file that the splash loads.
    core::SaveData::Instance() = core::SaveData();
    Open("MySplashScreen");
    engine::SoundPlayer& music = Get<engine::SoundPlayer>("Music");
    EXPECT_TRUE(music.isPlaying()) << "the music plays on, silent, so switching it on resumes it";
    EXPECT_EQ(music.EffectiveVolume(), 0);
    Seconds(3.1);
    ASSERT_EQ(Scene(), "MyMainMenu");
    EXPECT_EQ(Get<ui::Image>("Canvas/Menu/Music").sprite.path, "ui/buttons/round_music_off.png");
    EXPECT_EQ(Get<ui::Image>("Canvas/Menu/Sound").sprite.path, "ui/buttons/round_sound_off.png");
    // Click belongs to the effects group, so its silence shows that the saved sound switch is
    // applied as well as the music one.
    EXPECT_EQ(Get<engine::SoundPlayer>("Click").EffectiveVolume(), 0);
}

}  // namespace

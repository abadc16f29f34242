// Character selection as it ships (assets/scenes/MyPlayerSelection.json): five characters on a scroller,
// Mia free, Zara 1500 coins, Lily 2500, Aisha a video, Nora 4000. Growth of the shared Players list, the
// positions it shares with the modes, taps while the bar fills, the bar's timing, videos and failures.
#include "flow/player_selection.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_player.h"
#include "engine/time.h"
#include "menu_fixture.h"
#include "support/case_name.h"

namespace {

using nlohmann::json;

// Fixture for the character cards, working like the one for modes but on a list of five. It stubs
// the level selection scene that follows a choice, and the style scenes too, because several tests
// also visit mode selection to check the Players positions both screens share.
class PlayerSelectionScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubScene("MyLevelSelection");
        for (const char* scene : {"FashionStyle", "IndianStyle", "RedCarpetStyle"}) StubScene(scene);
    }
    static flow::Tarn_PlayerSelection& Screen() { return Get<flow::Tarn_PlayerSelection>("PlayerSelection"); }
    static catalogue::ItemValues& Entry(int i) { return Get<catalogue::ItemList>("Canvas/Characters").itemValues.at(i); }
    // The cards sit inside the scroller's content, and badges and prices are reached by adding to
    // this path.
    static std::string Card(std::string_view name) { return "Canvas/Characters/Viewport/Content/" + std::string(name); }
    static bool Sounding(std::string_view source) { return Get<engine::SoundPlayer>(source).isPlaying(); }
};

TEST_F(PlayerSelectionScreen, FiveCharactersAfterThreeStoredPositionsKeepTheStoredFlags) {
    // Mode selection stored these (the first mode locked by hand, the other two bought).
    Held(2000, {true, false, false});
    Open("MyPlayerSelection");
    // Stored flags win over the scene: the first three stay as mode selection left them, even Mia
    // locked and Zara open. Only positions 3 and 4, which the save did not have, take the scene's
    // own locks.
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(json::parse(SaveFile())["Players"].size(), 5u) << "the grown list is saved at once";
    const std::vector<bool> shown = {Entry(0).isLocked, Entry(1).isLocked, Entry(2).isLocked, Entry(3).isLocked,
                                     Entry(4).isLocked};
    EXPECT_EQ(shown, SavedLocks());
    EXPECT_FALSE(Shown(Card("Mia") + "/CoinLock")) << "locked with no unlock rule: the scene's badges stay (none)";
    EXPECT_FALSE(Shown(Card("Zara") + "/CoinLock"));
    EXPECT_TRUE(Shown(Card("Aisha") + "/VideoLock"));
    EXPECT_EQ(TextOf(Card("Nora") + "/CoinLock/Price/Amount"), "4000");
}

// Everything bought on mode selection before character selection ever opened: the two characters that
// screen adds come in unlocked with the three it stored.
TEST_F(PlayerSelectionScreen, PositionsAddedAfterEverythingWasBoughtComeInUnlocked) {
    // No flags are given, so mode selection creates just three positions and the purchase unlocks
    // those. Positions 3 and 4 do not exist yet, and when this screen adds them they must follow
    // the purchase rather than the scene's locks.
    Held(2000);
    Open("ModeSelection");
    Tap("Canvas/Modes/UnlockAll");
    Tap("Canvas/UnlockEverything/Card/Yes");
    BuyOnSheet();
    ASSERT_EQ(SavedLocks(), (std::vector<bool>{false, false, false}));
    Open("MyPlayerSelection");
    EXPECT_EQ(SavedLocks(), (std::vector<bool>(5, false)));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Entry(i).isLocked) << "character " << i;
    EXPECT_FALSE(Shown(Card("Aisha") + "/VideoLock"));
    EXPECT_FALSE(Shown(Card("Nora") + "/CoinLock"));
    EXPECT_EQ(json::parse(SaveFile())["Players"][4]["isLocked"], false);
}

TEST_F(PlayerSelectionScreen, ALongerStoredListKeepsItsTail) {
    // Seven flags for five characters. The screen uses the first five and must not cut the list to
    // its own size: the last two, true and false, have to survive the visit.
    Held(2000, {false, true, true, false, false, true, false});
    Open("MyPlayerSelection");
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true, false, false, true, false}));
    EXPECT_FALSE(Entry(4).isLocked);
}

// Position i of Players is mode i and character i: unlocking one opens the other.
struct SharedCase {
    const char* name;
    const char* buyOn;
    const char* buy;
    // The exact price of what is bought, so a balance of 0 proves the sale went through before the
    // other screen is opened.
    std::int32_t coins;
    const char* lookOn;
    const char* badge;  // the lock badge that must be gone on the other screen
};

class SharedPositions : public PlayerSelectionScreen, public ::testing::WithParamInterface<SharedCase> {};

// Lily is character 2, so paying 2500 for her also opens mode 2, although red carpet on its own
// screen asks for a video. The other case goes the opposite way through position 1.
TEST_P(SharedPositions, UnlockingOnOneScreenUnlocksOnTheOther) {
    const SharedCase& c = GetParam();
    Held(c.coins);
    Open(c.buyOn);
    Tap(c.buy);
    EXPECT_EQ(core::SaveData::Instance().Coins, 0);
    Open(c.lookOn);
    EXPECT_FALSE(Shown(c.badge));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SharedPositions,
    ::testing::Values(SharedCase{"character 2 bought opens red carpet", "MyPlayerSelection",
                                 "Canvas/Characters/Viewport/Content/Lily", 2500, "ModeSelection",
                                 "Canvas/Modes/RedCarpet/VideoLock"},
                      SharedCase{"indian bought opens character 1", "ModeSelection", "Canvas/Modes/Indian", 1500,
                                 "MyPlayerSelection", "Canvas/Characters/Viewport/Content/Zara/CoinLock"}),
    support::ByName{});

TEST_F(PlayerSelectionScreen, ACoinCharacterIsBoughtOnlyWithEnoughCoins) {
    Held(1499);
    Open("MyPlayerSelection");
    Tap(Card("Zara"));
    EXPECT_TRUE(Shown("Canvas/NotEnoughCoins"));
    EXPECT_TRUE(Entry(1).isLocked);
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "1499");
    Tap("Canvas/NotEnoughCoins/Card/Yes");
    // Changes the balance in memory while the screen is open. The next tap must judge by this
    // value and not by the 1499 it saw before: 1500 - 1500 leaves 0.
    core::SaveData::Instance().Coins = 1500;
    Tap(Card("Zara"));
    EXPECT_FALSE(Entry(1).isLocked);
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "0");
    EXPECT_EQ(json::parse(SaveFile())["Coins"], 0);
    EXPECT_TRUE(Sounding("Purchase"));
    EXPECT_EQ(Scene(), "MyPlayerSelection") << "buying does not choose";
}

// Stricter than mode selection, where a tap during loading still records its index. Here
// SelectItem must return before doing anything.
TEST_F(PlayerSelectionScreen, TapsWhileTheBarFillsDoNothingAtAll) {
    Open("MyPlayerSelection");
    Tap(Card("Mia"));
    EXPECT_TRUE(Screen().fillNow);
    EXPECT_FALSE(Shown("Canvas/Characters")) << "the scroller hides, so its cards cannot be tapped";
    EXPECT_TRUE(Shown("Canvas/Loading"));
    // Mia's own tap started this sound, so it is stopped first; otherwise the check after
    // SelectItem would hear the old click.
    Get<engine::SoundPlayer>("Click").Stop();
    Screen().SelectItem(1);
    EXPECT_FALSE(Sounding("Click")) << "not even the tap sound";
    // Zara costs 1500 and the player holds 2000, so a tap that got through would have bought her.
    // The lock and the balance together show that it did not.
    EXPECT_TRUE(Entry(1).isLocked);
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
    EXPECT_EQ(flow::GameManager::Instance().selectedPlayer, 0);
}

class PlayerBarTiming : public PlayerSelectionScreen, public ::testing::WithParamInterface<float> {};

// The bar must follow elapsed time, not a number of frames, so the same four seconds are measured
// at several frame rates.
TEST_P(PlayerBarTiming, TheNextSceneStartsLoadingFourSecondsAfterTheTap) {
    const float dt = GetParam();
    Open("MyPlayerSelection");
    ui::PointerInput::Tap(*ui::Canvas::ScreenCenterOf(*FindObject(Card("Mia"))));
    // Read after the tap is queued but before the frame that handles it, so that frame's step
    // counts towards the four seconds.
    const double start = engine::Time::time();
    Step(1, dt);  // the tap lands and the bar takes its first step
    while (Screen().fillNow && engine::Time::time() - start < 10) Step(1, dt);
    const double seconds = engine::Time::time() - start;
    // The bar can end only on a whole frame, so it may run up to one frame over. At 24 frames a
    // second, 96 steps make 4 seconds and a 97th, about 4.04, is still accepted. The extra
    // hundredth of a frame absorbs rounding.
    EXPECT_GE(seconds, 4 - dt * 0.01);
    EXPECT_LE(seconds, 4 + dt * 1.01);
    Step(2, dt);
    EXPECT_EQ(Scene(), "MyLevelSelection");
}

// Test names cannot hold a fraction, so 1/24 is turned back into the rate and rounded, giving
// At24FramesASecond.
INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerBarTiming, ::testing::Values(1.0f / 24, 1.0f / 30, 1.0f / 60, 1.0f / 144),
                         [](const auto& info) { return "At" + std::to_string(std::lround(1 / info.param)) + "FramesASecond"; });

// The reward goes to selectedIndex, the last card tapped, without looking at how that character is
// meant to be unlocked. A refused purchase moves that index too.
TEST_F(PlayerSelectionScreen, AFinishedVideoUnlocksTheCharacterLastTappedWhateverItsRule) {
    ReadyManager();
    Open("MyPlayerSelection");
    Click(Card("Aisha"));
    ASSERT_EQ(OnScreen(), "Korvo rewarded");
    ASSERT_TRUE(adsandbox::Stage::Complete() && adsandbox::Stage::Close());
    Seconds(1);
    EXPECT_FALSE(Entry(3).isLocked);
    EXPECT_FALSE(Shown(Card("Aisha") + "/VideoLock"));
    // Nora is a coin character the player cannot pay for; a video finishing now still unlocks her.
    Click(Card("Nora"));
    ASSERT_TRUE(Shown("Canvas/NotEnoughCoins"));
    Seconds(2);
    // Shown without another tap, so the index is still 4 from Nora. She costs 4000 and the player
    // has 2000, yet the video opens her and takes no coins.
    ads::MyAdsManager::Instance()->ShowRewardedVideos();
    ASSERT_TRUE(adsandbox::Stage::Complete() && adsandbox::Stage::Close());
    Seconds(1);
    EXPECT_FALSE(Entry(4).isLocked);
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
}

TEST_F(PlayerSelectionScreen, WithoutAVideoTheNoVideoPanelShowsAndNothingChanges) {
    Open("MyPlayerSelection");
    const std::string before = SaveFile();
    Click(Card("Aisha"));
    EXPECT_TRUE(Shown("Canvas/NoVideo"));
    EXPECT_EQ(SaveFile(), before);
}

// The list holds 0 to 4, so 5 is the first index past it. Both ways in are tried: SelectItem with
// the index, and a finished video with selectedIndex set to it by hand.
TEST_F(PlayerSelectionScreen, IndexesOutsideTheListOnlySoundAndChangeNothing) {
    Open("MyPlayerSelection");
    for (int index : {5, 99, -1}) {
        // Stopped on every round, or the click of the round before could pass for this one.
        Get<engine::SoundPlayer>("Click").Stop();
        Screen().SelectItem(index);
        EXPECT_TRUE(Sounding("Click")) << index;
        Screen().selectedIndex = index;
        Screen().OnRewardedVideoComplete();
        EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true, true, true})) << index;
        EXPECT_FALSE(Screen().fillNow);
    }
}

TEST_F(PlayerSelectionScreen, ANextSceneThatCannotOpenGivesTheCharactersBack) {
    // The array is never closed, so the document fails to parse when the filled bar tries to open
    // it. The scroller must come back and the bar must hide.
    StubScene("MyLevelSelection", R"({"objects": [)");
    Open("MyPlayerSelection");
    Tap(Card("Mia"));
    Seconds(4.1);
    EXPECT_EQ(Scene(), "MyPlayerSelection");
    EXPECT_TRUE(Shown("Canvas/Characters"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_TRUE(LogHasLineStartingWith("MyLevelSelection could not be opened"));
}

TEST_F(PlayerSelectionScreen, StartingUndoesAPauseLeftByTheLastScene) {
    // Time scale and sound pause belong to the engine, not to a scene, so they outlast the scene
    // that set them and the new screen has to reset both.
    engine::Time::SetTimeScale(0);
    engine::SoundOutput::SetPause(true);
    Open("MyPlayerSelection");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::SoundOutput::pause());
}

TEST_F(PlayerSelectionScreen, BackGoesToTheMainMenu) {
    Open("MyPlayerSelection");
    engine::App::NotifyBack();
    Frames(1);
    EXPECT_EQ(Scene(), "MyMainMenu");
}

}  // namespace

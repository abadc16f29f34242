// Mode selection as it ships (assets/scenes/ModeSelection.json): fashion free, Indian for 1500 coins, red
// carpet for a video; the first visit's save, coin and video unlocks, the free-coins video, the loading bar
// and which scene opens how, the everything-unlocked view, and the shared positions of Players.
#include "flow/mode_selection.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_player.h"
#include "menu_fixture.h"
#include "support/case_name.h"

namespace {

using nlohmann::json;

// Fixture for the mode cards: each test puts a save in place with Held or leaves the fresh one,
// opens the real scene, taps or calls the screen directly, then compares the live list, the
// Players flags, the save file and what is shown. Those are separate copies of the same state, so
// one of them being right says nothing about the others.
class ModeSelectionScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const char* scene : {"FashionStyle", "IndianStyle", "RedCarpetStyle"}) StubScene(scene);
    }
    static flow::ModeSelection& Screen() { return Get<flow::ModeSelection>("ModeSelection"); }
    // The reference points into the list of the scene now open, so fetch it again after another
    // Open. An index outside the list throws instead of reading past the end.
    static catalogue::ItemValues& Entry(int i) { return Get<catalogue::ItemList>("Canvas/Modes").itemValues.at(i); }
    static bool Sounding(std::string_view source) { return Get<engine::SoundPlayer>(source).isPlaying(); }
    // The order matters: kCard[i], Entry(i) and SavedLocks()[i] all speak of mode i, 0 fashion, 1
    // Indian, 2 red carpet.
    static constexpr const char* kCard[] = {"Canvas/Modes/Fashion", "Canvas/Modes/Indian", "Canvas/Modes/RedCarpet"};
};

TEST_F(ModeSelectionScreen, FirstVisitStoresTheSceneLocksBeforeAnyTap) {
    Open("ModeSelection");
    // Nothing was tapped since Open, so these flags can only have been stored by the screen
    // starting up. Players begins empty on a first visit and takes its three flags from the scene.
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true}));
    const json file = json::parse(SaveFile());
    EXPECT_EQ(file["Players"], json::parse(R"([{"isLocked": false}, {"isLocked": true}, {"isLocked": true}])"));
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "2000");
    EXPECT_TRUE(Shown("Canvas/Modes/Indian/CoinLock")) << "a coin mode shows its price";
    EXPECT_EQ(TextOf("Canvas/Modes/Indian/CoinLock/Price/Amount"), "1500");
    EXPECT_TRUE(Shown("Canvas/Modes/RedCarpet/VideoLock"));
    EXPECT_FALSE(Shown("Canvas/Modes/Fashion/CoinLock"));
    EXPECT_FALSE(Shown("Canvas/Modes/Fashion/VideoLock"));
}

struct CoinCase {
    const char* name;
    std::int32_t coins;
    bool unlocks;
    std::int32_t coinsAfter;
};

class ModeCoinUnlock : public ModeSelectionScreen, public ::testing::WithParamInterface<CoinCase> {};

// One tap on the Indian card decides everything. With 5000 coins, 5000 - 1500 = 3500 stay and the
// lock goes; with 1499 the price is one coin too high, so balance and lock stay and the panel
// shows. Every check below follows from the same yes or no, which is why most of them compare with
// c.unlocks.
TEST_P(ModeCoinUnlock, PaysOnlyWhenTheBalanceCoversThePrice) {
    const CoinCase& c = GetParam();
    Held(c.coins);
    Open("ModeSelection");
    Tap(kCard[1]);
    EXPECT_EQ(Entry(1).isLocked, !c.unlocks);
    EXPECT_EQ(SavedLocks().at(1), !c.unlocks);
    EXPECT_EQ(core::SaveData::Instance().Coins, c.coinsAfter);
    EXPECT_EQ(json::parse(SaveFile())["Coins"], c.coinsAfter) << "the purchase is saved at once";
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), std::to_string(c.coinsAfter));
    EXPECT_EQ(Shown("Canvas/NotEnoughCoins"), !c.unlocks);
    EXPECT_EQ(Shown("Canvas/Modes/Indian/CoinLock"), !c.unlocks);
    // The purchase sound tells a sale from a refusal, while the click below is expected in both
    // cases.
    EXPECT_EQ(Sounding("Purchase"), c.unlocks);
    EXPECT_TRUE(Sounding("Click")) << "every accepted tap sounds";
    EXPECT_EQ(Scene(), "ModeSelection") << "buying does not open the mode";
}

INSTANTIATE_TEST_SUITE_P(Balances, ModeCoinUnlock,
                         ::testing::Values(CoinCase{"exact price leaves nothing", 1500, true, 0},
                                           CoinCase{"one coin short", 1499, false, 1499},
                                           CoinCase{"plenty", 5000, true, 3500},
                                           CoinCase{"empty purse", 0, false, 0}),
                         support::ByName{});

// A mode already choosing its scene must not be swapped by later calls: selectedMode holds the
// choice being loaded, itemToUnlock only the last index passed in.
TEST_F(ModeSelectionScreen, AnUnlockedModeOpensAfterTheBarAndTapsMeanwhileOnlyRecordTheirIndex) {
    Held(2000, {false, false, false});
    Open("ModeSelection");
    Tap(kCard[1]);
    EXPECT_TRUE(Screen().loadNow);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_FALSE(Shown("Canvas/Modes")) << "the cards cannot be tapped while the bar fills";
    EXPECT_EQ(flow::GameManager::Instance().selectedPlayer, 1);
    Seconds(1);
    // SelectItem is called directly because the hidden cards can no longer be tapped. After 2 and
    // then 0, itemToUnlock is 0 while selectedMode is still 1.
    Screen().SelectItem(2);
    Screen().SelectItem(0);
    EXPECT_EQ(Screen().itemToUnlock, 0);
    EXPECT_EQ(Screen().selectedMode, 1);
    EXPECT_EQ(Screen().rewardType, catalogue::RewardType::SelectionItem);
    // With the second already spent this makes about 3.9 of the bar's four seconds, so the scene
    // must not have changed; the 0.2 that follow carry it past the end.
    Seconds(2.9);
    EXPECT_EQ(Scene(), "ModeSelection");
    Seconds(0.2);
    EXPECT_EQ(Scene(), "IndianStyle") << "the mode tapped first opens";
}

struct LoadCase {
    const char* name;
    int mode;
    const char* scene;
    // Counts the extra frames in which mode selection is still the open scene: 0 for red carpet, 1
    // for the two loaded in the background.
    int framesAfterFull;  // an immediate load switches at the end of the frame the bar fills, a background one later
};

class ModeLoading : public ModeSelectionScreen, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ModeLoading, EachModeOpensItsSceneAsTheTableSays) {
    const LoadCase& c = GetParam();
    Held(2000, {false, false, false});
    Open("ModeSelection");
    Tap(kCard[c.mode]);  // the tap's frame is the bar's first
    // The bar takes 256 frames. The tap ran the first and these 254 bring it to 255, one short of
    // full. 255/256 has an exact float value, so the check below can use plain equality; the next
    // single frame fills the bar.
    Frames(255 - 1);
    EXPECT_EQ(Get<ui::Image>("Canvas/Loading/Card/Bar/Fill").fillLevel, 255.0f / 256) << "four seconds of bar";
    Frames(1);
    // For a background load this runs once and proves the old scene outlives the full bar by one
    // frame. For red carpet it does not run at all, and the scene must already be the new one.
    for (int i = 0; i < c.framesAfterFull; ++i) {
        EXPECT_EQ(Scene(), "ModeSelection") << "frame " << i << " after the bar filled";
        Frames(1);
    }
    EXPECT_EQ(Scene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeLoading,
                         ::testing::Values(LoadCase{"fashion in the background", 0, "FashionStyle", 1},
                                           LoadCase{"indian in the background", 1, "IndianStyle", 1},
                                           LoadCase{"red carpet at once", 2, "RedCarpetStyle", 0}),
                         support::ByName{});

TEST_F(ModeSelectionScreen, AStyleSceneThatCannotOpenGivesTheModesBack) {
    // Replaces the stub from SetUp with text that does not parse, so the load fails only once the
    // bar is full.
    StubScene("RedCarpetStyle", "not a scene");
    Held(2000, {false, false, false});
    Open("ModeSelection");
    Tap(kCard[2]);
    Seconds(4.1);
    EXPECT_EQ(Scene(), "ModeSelection");
    EXPECT_TRUE(Shown("Canvas/Modes"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_TRUE(LogHasLineStartingWith("RedCarpetStyle could not be opened"));
    // A second choice works only if the failed load also cleared the loading state; otherwise this
    // tap would merely record its index.
    Tap(kCard[0]);
    Seconds(4.1);
    EXPECT_EQ(Scene(), "FashionStyle") << "the player can choose again";
}

// The ad is on screen right after the tap, without waiting for the bar. The manager has to be
// ready before the card is tapped.
TEST_F(ModeSelectionScreen, ChoosingAModeAsksForAnInterstitialUnlessAdsAreOff) {
    ReadyManager();
    Held(2000, {false, false, false});
    Open("ModeSelection");
    Tap(kCard[0]);
    EXPECT_EQ(OnScreen(), "Korvo interstitial");
}

// No manager is made here, so the request has nobody to answer it. It must cost a log line and
// nothing more: the bar still runs its four seconds and the scene opens.
TEST_F(ModeSelectionScreen, WithoutAnAdsManagerTheInterstitialRequestIsLoggedAndTheModeStillOpens) {
    Held(2000, {false, false, false});
    Open("ModeSelection");
    Tap(kCard[0]);
    EXPECT_TRUE(LogHasLineStartingWith("MyAdsManager Instance Not Found !"));
    Seconds(4.1);
    EXPECT_EQ(Scene(), "FashionStyle");
}

// The tap notes coins as the pending reward, the finished video pays them (2000 + 3000 = 5000) and
// sets rewardType back to none. That reset is what keeps a later video from paying again.
TEST_F(ModeSelectionScreen, FreeCoinsComeOncePerFinishedVideo) {
    ReadyManager();
    Open("ModeSelection");
    Tap("Canvas/Modes/FreeCoins");
    ASSERT_EQ(OnScreen(), "Korvo rewarded");
    ASSERT_TRUE(adsandbox::Stage::Complete() && adsandbox::Stage::Close());
    Seconds(1);
    EXPECT_EQ(core::SaveData::Instance().Coins, 5000);
    EXPECT_EQ(TextOf("Canvas/Coins/Amount"), "5000");
    EXPECT_EQ(json::parse(SaveFile())["Coins"], 5000);
    EXPECT_EQ(Screen().rewardType, catalogue::RewardType::none);

    // Another finished video with no new tap grants nothing, yet sounds and saves.
    Seconds(2);
    // Removing the file and stopping the sound clears the traces of the first video, so finding
    // either again can only come from the second. The video is then shown through the manager,
    // without a tap that would set a reward.
    std::filesystem::remove(data / "SavedGame.json");
    Get<engine::SoundPlayer>("Purchase").Stop();
    ads::MyAdsManager::Instance()->ShowRewardedVideos();
    ASSERT_TRUE(adsandbox::Stage::Complete() && adsandbox::Stage::Close());
    EXPECT_GE(SecondsUntil([] { return Sounding("Purchase"); }, 1), 0) << "the unlock sound plays";
    Seconds(1);
    EXPECT_EQ(core::SaveData::Instance().Coins, 5000);
    EXPECT_TRUE(std::filesystem::exists(data / "SavedGame.json"));
}

// The video pays for the mode in place of coins: only position 2 changes, the Indian lock stays
// and the balance is still the 2000 it started with.
TEST_F(ModeSelectionScreen, AFinishedVideoUnlocksTheVideoModeTapped) {
    ReadyManager();
    Open("ModeSelection");
    Tap(kCard[2]);
    ASSERT_EQ(OnScreen(), "Korvo rewarded");
    ASSERT_TRUE(adsandbox::Stage::Complete() && adsandbox::Stage::Close());
    Seconds(1);
    EXPECT_FALSE(Entry(2).isLocked);
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Shown("Canvas/Modes/RedCarpet/VideoLock"));
    EXPECT_EQ(core::SaveData::Instance().Coins, 2000);
}

struct NoVideoCase {
    const char* name;
    bool withManager;  // a manager whose networks have nothing loaded yet
    const char* tap;
};

class ModeNoVideo : public ModeSelectionScreen, public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(ModeNoVideo, ShowsTheNoVideoPanelAndChangesNothingElse) {
    const NoVideoCase& c = GetParam();
    // MakeManager, unlike ReadyManager, leaves no video loaded. A missing manager and an empty one
    // must look the same to the player.
    if (c.withManager) MakeManager();
    Open("ModeSelection");
    // Taken after Open, because opening the screen on a first visit writes the save itself. Any
    // difference found later would come from the tap.
    const std::string before = SaveFile();
    Tap(c.tap);
    EXPECT_TRUE(Shown("Canvas/NoVideo"));
    EXPECT_EQ(SaveFile(), before);
    EXPECT_EQ(OnScreen(), "nothing");
    Tap("Canvas/NoVideo/Card/Yes");
    EXPECT_FALSE(Shown("Canvas/NoVideo"));
}

INSTANTIATE_TEST_SUITE_P(Requests, ModeNoVideo,
                         ::testing::Values(NoVideoCase{"video mode without an ads manager", false, "Canvas/Modes/RedCarpet"},
                                           NoVideoCase{"video mode before any video loaded", true, "Canvas/Modes/RedCarpet"},
                                           NoVideoCase{"free coins without an ads manager", false, "Canvas/Modes/FreeCoins"}),
                         support::ByName{});

TEST_F(ModeSelectionScreen, EverythingBoughtShowsEveryModeOpenWhilePlayersKeepsItsFlags) {
    Held(2000, {false, true, true});
    // Set before Open, since the screen works out its view of the locks while starting. The view
    // is opened, but the flags in Players stay as Held left them.
    core::SaveData::Instance().purchasedEverything = true;
    Open("ModeSelection");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Entry(i).isLocked) << "mode " << i;
    EXPECT_FALSE(Shown("Canvas/Modes/Indian/CoinLock"));
    EXPECT_FALSE(Shown("Canvas/Modes/RedCarpet/VideoLock"));
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(json::parse(SaveFile())["Players"][1]["isLocked"], true);
    // Position 2 is still locked in Players, so the bar can start only if the tap goes by the list
    // on screen.
    Tap(kCard[2]);
    EXPECT_TRUE(Screen().loadNow) << "an open-looking mode opens";
}

TEST_F(ModeSelectionScreen, UnlockEverythingOpensEveryModeForGoodAndSwitchesAdsOff) {
    Open("ModeSelection");
    Tap("Canvas/Modes/UnlockAll");
    // Yes only leads on to the store's sheet. The unlock has to wait for the payment, so the flag
    // is checked between the two steps.
    Tap("Canvas/UnlockEverything/Card/Yes");
    EXPECT_FALSE(Shown("Canvas/UnlockEverything"));
    EXPECT_FALSE(core::SaveData::Instance().purchasedEverything) << "not before the purchase";
    BuyOnSheet();
    const json file = json::parse(SaveFile());
    EXPECT_TRUE(file["purchasedEverything"]);
    EXPECT_TRUE(file["RemoveAds"]);
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, false, false}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Entry(i).isLocked);
    EXPECT_FALSE(Shown("Canvas/Modes/Indian/CoinLock"));
}

// The ads manager reports a finished video for a mode the screen does not have: nothing changes.
struct StrayIndexCase {
    const char* name;
    std::int32_t mode;
};

class ModeStrayVideo : public ModeSelectionScreen, public ::testing::WithParamInterface<StrayIndexCase> {};

TEST_P(ModeStrayVideo, UnlocksNothing) {
    Open("ModeSelection");
    // Sets by hand the state a tap on a video mode leaves behind, but with an index outside 0 to
    // 2, then reports the video as finished.
    Screen().rewardType = catalogue::RewardType::SelectionItem;
    Screen().selectedMode = GetParam().mode;
    Screen().OnRewardedVideoComplete();
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i).isLocked, i > 0);
    // The pending reward is used up even though nothing could be unlocked, so it cannot carry over
    // to a later video.
    EXPECT_EQ(Screen().rewardType, catalogue::RewardType::none);
    // UnlockMode reads its index from itemToUnlock, not selectedMode, so the bad value has to be
    // placed there as well.
    Screen().itemToUnlock = GetParam().mode;
    Screen().UnlockMode();
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, true})) << "UnlockMode outside the list too";
}

INSTANTIATE_TEST_SUITE_P(Indexes, ModeStrayVideo,
                         ::testing::Values(StrayIndexCase{"negative", -1}, StrayIndexCase{"just past the list", 3},
                                           StrayIndexCase{"far past", 1000}),
                         support::ByName{});

TEST_F(ModeSelectionScreen, VideoCoinsOnAFullPurseStopAtTheLargestBalance) {
    // Only 100 coins fit below the 32-bit limit and a video pays 3000, so a plain addition would
    // overflow. The balance must stop at the limit instead.
    Held(std::numeric_limits<std::int32_t>::max() - 100);
    Open("ModeSelection");
    Screen().GetRewardedCoins();
    Screen().OnRewardedVideoComplete();
    EXPECT_EQ(core::SaveData::Instance().Coins, std::numeric_limits<std::int32_t>::max());
}

// UnlockMode itself asks for neither coins nor a video; it opens whatever index SelectItem
// recorded last, here 2, and leaves mode 1 locked.
TEST_F(ModeSelectionScreen, UnlockModeOpensTheModeOfTheLastSelectItem) {
    Open("ModeSelection");
    Screen().SelectItem(2);
    Screen().UnlockMode();
    EXPECT_EQ(SavedLocks(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Shown("Canvas/Modes/RedCarpet/VideoLock"));
}

TEST_F(ModeSelectionScreen, BackClosesAPanelFirstThenGoesToTheMenuButWaitsWhileLoading) {
    // 100 coins cannot pay for the Indian mode, which brings up the panel, and red carpet is
    // already open, so its tap starts the bar. One save serves both halves.
    Held(100, {false, true, false});
    Open("ModeSelection");
    Tap(kCard[1]);
    ASSERT_TRUE(Shown("Canvas/NotEnoughCoins"));
    engine::App::NotifyBack();
    EXPECT_FALSE(Shown("Canvas/NotEnoughCoins"));
    // Two frames give a scene change time to happen, so staying here shows that the first back
    // press was spent on the panel.
    Frames(2);
    EXPECT_EQ(Scene(), "ModeSelection");
    Tap(kCard[2]);
    engine::App::NotifyBack();
    Frames(2);
    EXPECT_EQ(Scene(), "ModeSelection") << "back waits for the bar";
    Seconds(4);
    EXPECT_EQ(Scene(), "RedCarpetStyle");
    Open("ModeSelection");
    engine::App::NotifyBack();
    Frames(1);
    EXPECT_EQ(Scene(), "MyMainMenu");
}

}  // namespace

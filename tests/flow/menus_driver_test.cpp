// The menus in the built game under the driver, from a fresh data folder: consent, splash, main menu, mode
// selection, the Indian mode bought with coins and opened, back home, the music switched off; then a new
// process on the same folder finds the mode still open, the coins spent and the music still off.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

using json = nlohmann::json;

namespace {

// Small frames: nothing here looks at pixels.
std::vector<std::string> Args(const TempDataFolder& folder) {
    return {"--data-dir", folder.path().string(), "--width", "108", "--height", "192"};
}

json Get(DrivenGame& game, const std::string& path, const std::string& component, const std::string& field) {
    return game.Ask({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}})["value"];
}

bool Active(DrivenGame& game, const std::string& path) {
    return game.Ask({{"cmd", "get"}, {"path", path}})["shownInTree"] == true;
}

// The daily reward window comes up by itself while a reward waits; back closes it.
void CloseDailyReward(DrivenGame& game) {
    const std::string window = "Canvas/DailyRewardSpot/DailyRewards/Window";
    if (Active(game, window)) game.Ask({{"cmd", "back"}});
    ASSERT_FALSE(Active(game, window));
}

json Tap(DrivenGame& game, const std::string& path) {
    const json answer = game.Ask({{"cmd", "tap"}, {"path", path}});
    EXPECT_EQ(answer["hit"], path) << "the tap on " << path << " landed elsewhere";
    return answer;
}

std::string Wait(DrivenGame& game, double seconds) {
    return game.Ask({{"cmd", "wait"}, {"seconds", seconds}})["scene"];
}

json CallsOf(DrivenGame& game, const std::string& path) {
    const json answer = game.Ask({{"cmd", "buttons"}});
    for (const auto& button : answer["buttons"])
        if (button["path"] == path) return button["calls"];
    return nullptr;
}

TEST(MenusDriver, BuyingAModeAndTheMusicSwitchOutliveARestart) {
    TempDataFolder folder;
    {
        DrivenGame game(Args(folder));
        EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "Consent");
        Tap(game, "Canvas/Dialog/Card/Yes");
        EXPECT_EQ(Wait(game, 3.2), "MyMainMenu");
        CloseDailyReward(game);
        EXPECT_EQ(CallsOf(game, "Canvas/Menu/Play"), json::parse(R"j(["Tarn_MainMenu.PlayBtn", "SoundPlayer.Play"])j"));

        Tap(game, "Canvas/Menu/Play");
        EXPECT_EQ(Wait(game, 3.9), "MyMainMenu") << "the bar takes four seconds";
        EXPECT_EQ(Wait(game, 0.2), "ModeSelection");
        EXPECT_EQ(CallsOf(game, "Canvas/Modes/Indian"), json::parse(R"j(["ModeSelection.SelectItem(1)"])j"));
        EXPECT_EQ(Get(game, "Canvas/Coins/Amount", "Text", "text"), "2000");

        Tap(game, "Canvas/Modes/Indian");  // 1500 coins
        EXPECT_EQ(Get(game, "Canvas/Coins/Amount", "Text", "text"), "500");
        EXPECT_FALSE(Active(game, "Canvas/Modes/Indian/CoinLock"));
        const json save = game.Ask({{"cmd", "save"}})["value"];
        EXPECT_EQ(save["Coins"], 500);
        EXPECT_EQ(save["Players"][1]["isLocked"], false);

        Tap(game, "Canvas/Modes/Indian");
        EXPECT_EQ(game.Ask({{"cmd", "game"}})["value"]["selectedPlayer"], 1);
        // The interstitial of an opened mode: the loading bar waits behind it and fills after its close.
        if (!game.Ask({{"cmd", "ad"}})["ad"].is_null()) {
            EXPECT_EQ(Wait(game, 5), "ModeSelection");
            game.Ask({{"cmd", "ad"}, {"action", "close"}});
        }
        EXPECT_EQ(Wait(game, 4.2), "IndianStyle");
        if (!game.Ask({{"cmd", "ad"}})["ad"].is_null()) game.Ask({{"cmd", "ad"}, {"action", "close"}});

        game.Ask({{"cmd", "back"}});  // the phone's back button: one screen back, then home
        EXPECT_EQ(Wait(game, 0.1), "ModeSelection");
        game.Ask({{"cmd", "back"}});
        EXPECT_EQ(Wait(game, 0.1), "MyMainMenu");
        CloseDailyReward(game);
        Tap(game, "Canvas/Menu/Music");
        EXPECT_EQ(game.Ask({{"cmd", "save"}})["value"]["isMusic"], false);
        EXPECT_EQ(game.Ask({{"cmd", "audio"}})["silenced"]["music"], true);
        game.Ask({{"cmd", "quit"}});
        EXPECT_EQ(game.Wait(), 0);
    }
    {
        DrivenGame game(Args(folder));
        EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "MySplashScreen") << "consent was given";
        game.Ask({{"cmd", "step"}});
        EXPECT_EQ(game.Ask({{"cmd", "audio"}})["silenced"]["music"], true) << "silent from the splash on";
        EXPECT_EQ(Get(game, "Music", "SoundPlayer", "group"), "music");
        EXPECT_EQ(Wait(game, 3.1), "MyMainMenu");
        EXPECT_EQ(Get(game, "Canvas/Menu/Music", "Image", "sprite"), "ui/buttons/round_music_off.png");
        EXPECT_EQ(Get(game, "Canvas/Menu/Sound", "Image", "sprite"), "ui/buttons/round_sound_on.png");
        CloseDailyReward(game);
        Tap(game, "Canvas/Menu/Play");
        EXPECT_EQ(Wait(game, 4.1), "ModeSelection");
        EXPECT_EQ(Get(game, "Canvas/Coins/Amount", "Text", "text"), "500");
        EXPECT_FALSE(Active(game, "Canvas/Modes/Indian/CoinLock"));
        EXPECT_TRUE(Active(game, "Canvas/Modes/RedCarpet/VideoLock"));
        game.Ask({{"cmd", "back"}});
        EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "MyMainMenu");
        game.Ask({{"cmd", "quit"}});
        EXPECT_EQ(game.Wait(), 0);
    }
}

TEST(MenusDriver, CharacterSelectionLeadsToTheLevelsAndBackAsksBeforeQuitting) {
    TempDataFolder folder;
    DrivenGame game({"--data-dir", folder.path().string(), "--width", "108", "--height", "192", "--scene", "MyMainMenu"});
    game.Ask({{"cmd", "step"}, {"frames", 2}});
    CloseDailyReward(game);
    Tap(game, "Canvas/Menu/Challenges");
    EXPECT_EQ(Wait(game, 4.1), "MyPlayerSelection");
    EXPECT_EQ(CallsOf(game, "Canvas/Characters/Viewport/Content/Mia"),
              json::parse(R"j(["Tarn_PlayerSelection.SelectItem(0)"])j"));
    Tap(game, "Canvas/Characters/Viewport/Content/Mia");
    EXPECT_EQ(Wait(game, 4.2), "MyLevelSelection");
    EXPECT_EQ(game.Ask({{"cmd", "load"}, {"scene", "MyMainMenu"}})["scene"], "MyMainMenu");
    game.Ask({{"cmd", "step"}, {"frames", 2}});
    CloseDailyReward(game);
    game.Ask({{"cmd", "back"}});
    EXPECT_TRUE(Active(game, "Canvas/QuitDialog"));
    Tap(game, "Canvas/QuitDialog/Card/Yes");
    EXPECT_EQ(game.Wait(), 0) << "quitting from the question ends the game";
}

// A full-screen ad is a screen of its own: back under a rewarded video must not leave the screen that waits
// for its reward. Back is swallowed while the video plays, closes the ad once it can be closed, and only
// then reaches the game again.
TEST(MenusDriver, BackWhileARewardedVideoShowsKeepsTheScreenAndItsReward) {
    TempDataFolder folder;
    DrivenGame game(Args(folder));
    game.Ask({{"cmd", "step"}});
    Tap(game, "Canvas/Dialog/Card/Yes");
    EXPECT_EQ(Wait(game, 3.2), "MyMainMenu");
    CloseDailyReward(game);
    Tap(game, "Canvas/Menu/Play");
    EXPECT_EQ(Wait(game, 4.1), "ModeSelection");

    Tap(game, "Canvas/Modes/FreeCoins");
    game.Ask({{"cmd", "step"}, {"frames", 2}});
    ASSERT_EQ(game.Ask({{"cmd", "ad"}})["ad"]["rewarded"], true);
    game.Ask({{"cmd", "back"}});
    EXPECT_EQ(game.Ask({{"cmd", "step"}, {"frames", 3}})["scene"], "ModeSelection");
    EXPECT_FALSE(game.Ask({{"cmd", "ad"}})["ad"].is_null()) << "the video plays on";

    game.Ask({{"cmd", "ad"}, {"action", "complete"}});
    game.Ask({{"cmd", "back"}});  // the close button is up now: back closes the ad
    EXPECT_TRUE(game.Ask({{"cmd", "ad"}})["ad"].is_null());
    EXPECT_EQ(Wait(game, 1), "ModeSelection");
    EXPECT_EQ(game.Ask({{"cmd", "save"}})["value"]["Coins"], 5000);
    EXPECT_EQ(Get(game, "Canvas/Coins/Amount", "Text", "text"), "5000");

    game.Ask({{"cmd", "back"}});
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "MyMainMenu") << "with the ad gone back reaches the game";
    game.Ask({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace

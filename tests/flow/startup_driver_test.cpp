// The start-up sequence in the built game under the driver: consent dialog, splash, main menu, the
// save file, and a later run that has consent already.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "support/driven_game.h"
#include "support/temp_data_folder.h"

using json = nlohmann::json;

namespace {

// Compares only the start of each line, so whatever the game logs after the prefix may vary from
// run to run. A log with no lines gives false.
bool Logged(DrivenGame& game, const std::string& prefix) {
    const json log = game.Ask({{"cmd", "log"}});
    for (const auto& line : log["lines"])
        if (line.get<std::string>().starts_with(prefix)) return true;
    return false;
}

TEST(StartupDriver, AFreshFolderAsksForConsentThenSplashThenTitle) {
    TempDataFolder folder;
    // No scene is passed, so the game itself picks where to begin, and the empty folder holds no
    // stored consent.
    DrivenGame game(SmallFrame({"--data-dir", folder.path().string()}));
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "Consent");
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Dialog"}})["shown"], true);
    // Must be checked before the tap below, because the splash that follows creates this file.
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.json")) << "the consent screen does not load the save";

    // The answer to a tap names the object that took it. A tap that landed elsewhere would leave
    // the dialog up, so the test stops there.
    const json tapped = game.Ask({{"cmd", "tap"}, {"path", "Canvas/Dialog/Card/No"}});
    ASSERT_EQ(tapped["hit"], "Canvas/Dialog/Card/No") << tapped;
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "MySplashScreen");  // loaded at the end of the frame
    game.Ask({{"cmd", "step"}});                                         // and started in the next
    EXPECT_TRUE(std::filesystem::exists(folder / "SavedGame.json")) << "the splash loads the save as it starts";
    EXPECT_TRUE(Logged(game, "New Game Creation Successful --> "));
    EXPECT_EQ(game.Ask({{"cmd", "game"}})["value"]["Initialized"], true);
    EXPECT_EQ(game.Ask({{"cmd", "save"}})["value"]["Coins"], 2000);

    EXPECT_EQ(game.Ask({{"cmd", "wait"}, {"seconds", 2}})["scene"], "MySplashScreen");
    // Two seconds into a bar of about three gives 2 / 3 = 0.667, inside the bounds of 0.6 and 0.7.
    const double fill = game.Ask({{"cmd", "get"}, {"path", "Canvas/LoadingBar/Fill"}, {"component", "Image"},
                                  {"field", "fillLevel"}})["value"];
    EXPECT_GT(fill, 0.6);
    EXPECT_LT(fill, 0.7);
    // Brings the total to about 3.1 seconds, just past the end of the bar.
    EXPECT_EQ(game.Ask({{"cmd", "wait"}, {"seconds", 1.1}})["scene"], "MyMainMenu");
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Music"}})["persistent"], true) << "the music carries on";
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Menu/Play"}})["shownInTree"], true)
        << "the title screen offers play";
    game.Ask({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
}

TEST(StartupDriver, ALaterRunWithConsentGivenSkipsTheDialog) {
    TempDataFolder folder;
    // The preferences have to be on disk before the game is launched on the same folder, otherwise
    // it would start like a fresh one and ask for consent.
    storage::PreferenceStore prefs(folder / "Preferences.json");
    prefs.SetInt("IsFirstTime", 1);
    ASSERT_TRUE(prefs.Save());
    DrivenGame game(SmallFrame({"--data-dir", folder.path().string()}));
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["scene"], "MySplashScreen");
    // Gives the splash the frame in which it starts and loads the save.
    game.Ask({{"cmd", "step"}});
    EXPECT_TRUE(std::filesystem::exists(folder / "SavedGame.json"));
}

}  // namespace

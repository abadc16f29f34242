// The feed in the built game under the driver, served from 127.0.0.1: in live mode the ads manager takes
// the feed's Korvo identifiers; a feed server that never answers neither holds up the splash nor the
// game's exit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/driven_game.h"
#include "support/local_web_server.h"

using json = nlohmann::json;

namespace {

// Runs the built game as a separate process and steers it with JSON commands, while a local web
// server plays the feed's host. A test puts files on the server, starts the game with the server's
// address, and then moves the game on with step and wait before it reads fields, the feed record
// or the scene. Downloads take real time and the game's frames do not, so the loops that wait for
// a download pair single frames with short sleeps. The server is declared before the game in each
// test and so outlives it.
json Field(DrivenGame& game, const std::string& field) {
    json answer = game.Ask({{"cmd", "get"}, {"path", "AdsManager"}, {"component", "MyAdsManager"}, {"field", field}});
    EXPECT_EQ(answer["ok"], true) << answer;
    return answer["value"];
}

// Single frames, a little real time apart, until the feed record holds a game (at most ten seconds).
json WaitForFeed(DrivenGame& game) {
    // The sleep gives the download real time, and the step gives the game a frame in which to take
    // in what has arrived. Asking before the first step means a feed that is already there costs
    // no frame. A missing list reads as JSON null, which also counts as empty.
    for (int i = 0; i < 500; ++i) {
        json feed = game.Ask({{"cmd", "feed"}})["value"];
        if (!feed["gamesData"].empty()) return feed;
        game.Ask({{"cmd", "step"}, {"frames", 1}});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Becomes a JSON null, which the caller tells from a feed by asking whether it is an object.
    return nullptr;
}

TEST(FeedDriver, InLiveModeTheAdsManagerTakesTheFeedsKorvoIdentifiers) {
    LocalWebServer server;
    ASSERT_TRUE(server.running());
    // The identifiers all begin with "kv-feed", so a value left from the game's own settings can't
    // pass for one from the feed. The keys must be spelled exactly like this, including the
    // capital D in KorvoInterstitialID.
    server.Put("Links/LinksForVelmora.json", json{
        {"gamesData", {{{"appVersion", "2.0"}, {"appName", "Runway Rush"}, {"appLink", "https://store.example/runway"}}}},
        {"adsData", {{"setAdIds", true}, {"KorvoAppId", "kv-feed~app"}, {"KorvoBannerId", "kv-feed/banner"},
                     {"KorvoInterstitialID", "kv-feed/interstitial"}, {"KorvoRVId", "kv-feed/rewarded"},
                     {"KorvoNativeId", "kv-feed/native"}, {"KorvoAppOpenId", "kv-feed/appopen"}}}}.dump());
    DrivenGame game(SmallFrame({"--scene", "MySplashScreen", "--promo-server", server.Address()}));
    // Live mode is set before the test steps the first frame, so that it is in place when the feed
    // is applied and the ad start-up runs.
    ASSERT_EQ(game.Ask({{"cmd", "set"}, {"path", "AdsManager"}, {"component", "MyAdsManager"}, {"field", "adsType"},
                        {"value", "LiveAds"}})["ok"], true);
    const json feed = WaitForFeed(game);
    // Stops here with the game's error output if no feed came, as the lines below would index into
    // null.
    ASSERT_TRUE(feed.is_object()) << game.ErrorOutput();
    EXPECT_EQ(feed["gamesData"][0]["appName"], "Runway Rush");
    // The game stays in the list without its icon: a failed picture download must not cost the
    // entry.
    EXPECT_EQ(feed["gamesData"][0]["appIcon"], nullptr) << "no icon on the server";
    game.Ask({{"cmd", "wait"}, {"seconds", 6}});  // the Korvo loads start two seconds after its start-up
    EXPECT_EQ(Field(game, "KorvoInterstitialID"), "kv-feed/interstitial");
    EXPECT_EQ(Field(game, "KorvoBannerId"), "kv-feed/banner");
    EXPECT_EQ(Field(game, "KorvoRVId"), "kv-feed/rewarded");
    EXPECT_EQ(Field(game, "ZephraInterstitialId"), "video") << "the feed never touches Zephra";
    // The icon's address is built from the app name, with the space written as %20, and a failed
    // download is reported with that address.
    EXPECT_NE(game.ErrorOutput().find("Icons/Runway%20Rush.png: HTTP error 404"), std::string::npos);
}

TEST(FeedDriver, IconsFetchedDuringTheSplashShowOnTheMainMenu) {
    LocalWebServer server;
    ASSERT_TRUE(server.running());
    server.Put("Links/LinksForVelmora.json", json{{"gamesData", {{{"appName", "Runway Rush"}, {"appLink", "https://store.example/runway"}},
                                                                 {{"appName", "Petal Pets"}, {"appLink", "https://store.example/petals"}}}}}.dump());
    // The files are stored under names with a plain space, while the game asks for them with %20.
    // They are named after the apps, since the feed itself gives no icon address.
    for (const char* file : {"Icons/Runway Rush.png", "Icons/Petal Pets.png"}) server.PutPicture(file, 64, 64, 255, 111, 174);
    DrivenGame game({"--scene", "MySplashScreen", "--promo-server", server.Address()});
    bool both = false;
    for (int i = 0; i < 150 && !both; ++i) {  // well inside the splash's three seconds
        game.Ask({{"cmd", "step"}, {"frames", 1}});
        const json games = game.Ask({{"cmd", "feed"}})["value"]["gamesData"];
        // An icon is null until its download is done and an object afterwards. The size is checked
        // first because indexing a constant JSON array past its end is undefined.
        both = games.size() == 2 && games[0]["appIcon"].is_object() && games[1]["appIcon"].is_object();
        if (!both) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(both) << game.ErrorOutput();
    // Four seconds outlast the splash's three, so the menu must have opened by now.
    EXPECT_EQ(game.Ask({{"cmd", "wait"}, {"seconds", 4}})["scene"], "MyMainMenu");
    for (const char* icon : {"PromoIcon0", "PromoIcon1"}) {
        // The pictures were fetched while the splash scene was up, so this checks that the record
        // carries them over the change of scene to the menu's own icon objects.
        const json shown = game.Ask({{"cmd", "get"}, {"path", std::string("Canvas/Menu/PromotionSpot/PromoIcons/") + icon + "/Icon"}});
        EXPECT_EQ(shown["shownInTree"], true) << icon << ": " << shown;
    }
}

TEST(FeedDriver, AFeedServerThatNeverAnswersHoldsUpNeitherTheSplashNorTheExit) {
    LocalWebServer server;
    ASSERT_TRUE(server.running());
    // The server takes the request on this path and leaves it open, so the download neither
    // succeeds nor fails while the test runs.
    DrivenGame game(SmallFrame({"--scene", "MySplashScreen", "--promo-server", server.Address("hostile/hang")}));
    const json after = game.Ask({{"cmd", "wait"}, {"seconds", 4}});
    EXPECT_EQ(after["scene"], "MyMainMenu");
    // The answer to quit comes before the process ends, so the exit itself is checked by Wait and
    // its code 0. A game that waited for its download thread would hang there.
    EXPECT_EQ(game.Ask({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(game.Wait(), 0) << "exits by itself, with the download still hanging";
}

}  // namespace

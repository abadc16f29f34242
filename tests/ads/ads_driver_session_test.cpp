// The ads in the built game under the driver: the showcase scene asks for a rewarded video, the test ad is
// on screen, completing it pays the screen once half a second later; with no fill anywhere a request
// only starts loads. The analytics calls are readable and land in the --analytics file.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

using json = nlohmann::json;

namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. After a refused get the
// failure is recorded and the test goes on; an answer without a value yields JSON null.
json Field(DrivenGame& game, const std::string& path, const std::string& component, const std::string& field) {
    json answer = game.Ask({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}});
    EXPECT_EQ(answer["ok"], true) << answer;
    return answer["value"];
}
json Manager(DrivenGame& game, const std::string& field) { return Field(game, "AdsManager", "MyAdsManager", field); }
// A null value makes get<int>() throw, so a wrong path or field name ends the test instead of
// reading as zero rewards.
int Rewards(DrivenGame& game) { return Field(game, "AdsCorner", "AdShowcase", "rewardsReceived").get<int>(); }
// Hands back the whole answer unchecked, unlike Field, so the caller decides whether a refused
// call is a failure.
json Call(DrivenGame& game, const std::string& path, const std::string& component, const std::string& method) {
    return game.Ask({{"cmd", "call"}, {"path", path}, {"component", component}, {"method", method}});
}
json Wait(DrivenGame& game, double seconds) { return game.Ask({{"cmd", "wait"}, {"seconds", seconds}}); }

TEST(AdsDriverSession, RewardedVideoIsOnScreenAndPaysTheScreenOnceAfterItsClose) {
    TempDataFolder scratch;
    const auto analytics = scratch / "analytics.jsonl";
    DrivenGame game(SmallFrame({"--scene", "Showcase", "--analytics", analytics.string()}));
    // Four seconds cover both initialisations and the first loads, which the availability flags
    // below depend on.
    Wait(game, 4);

    // Without a component the answer describes the whole object, with its components keyed by type
    // name, so one request serves all the checks that follow.
    const json manager = game.Ask({{"cmd", "get"}, {"path", "AdsManager"}});
    ASSERT_EQ(manager["ok"], true) << manager;
    EXPECT_EQ(manager["persistent"], true);
    const json flags = manager["components"]["MyAdsManager"];
    EXPECT_EQ(flags["isKorvoInitialized"], true) << flags;
    EXPECT_EQ(flags["isKorvoRewardedAvailable"], true);
    EXPECT_EQ(flags["isZephraRewardedAvailable"], true);

    EXPECT_EQ(Call(game, "AdsCorner", "AdShowcase", "WatchVideoBtn")["ok"], true);
    Wait(game, 0.5);
    const json onScreen = game.Ask({{"cmd", "ad"}});
    ASSERT_TRUE(onScreen["ad"].is_object()) << onScreen;
    EXPECT_EQ(onScreen["ad"]["title"], "Test Ad");
    EXPECT_EQ(onScreen["ad"]["network"], "Korvo");
    EXPECT_EQ(onScreen["ad"]["format"], "rewarded");
    EXPECT_EQ(onScreen["ad"]["closable"], false);
    EXPECT_GT(onScreen["ad"]["countdown"].get<double>(), 0);

    const auto png = scratch / "rewarded.png";
    ASSERT_EQ(game.Ask({{"cmd", "screenshot"}, {"file", png.string()}})["ok"], true);
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr);
    // RGBA32 fixes the byte order as red, green, blue, alpha whatever format the PNG loaded in, so
    // bytes 0 to 2 of a pixel are its colours.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel 10 in from the left and 10 up from the bottom. Rows are stepped by pitch, which
    // may be larger than width times 4.
    const auto* corner = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 10) * rgba->pitch + 10 * 4;
    EXPECT_LT(corner[0] + corner[1] + corner[2], 150) << "the ad's dark backdrop covers the game";
    // The card's offset below holds for this frame height only: 560 / 4 = 140, so the sample is
    // taken at row 240 + 140 = 380.
    ASSERT_EQ(rgba->h, 480);
    // 560 reference units below the middle: a quarter of that in this frame.
    const auto* card = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h / 2 + 560 / 4) * rgba->pitch + (rgba->w / 2) * 4;
    // Three channels add up to at most 765, so over 700 is close to white, while the backdrop's
    // limit of 150 means under 50 a channel on average.
    EXPECT_GT(card[0] + card[1] + card[2], 700) << "the ad's white card in the middle";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);

    // Completing earns the reward but leaves the ad up; closing it is a separate step.
    EXPECT_EQ(game.Ask({{"cmd", "ad"}, {"action", "complete"}})["ad"]["rewardEarned"], true);
    Wait(game, 2);
    EXPECT_EQ(Rewards(game), 0) << "the game is paused behind the video";
    EXPECT_EQ(game.Ask({{"cmd", "ad"}, {"action", "close"}})["ad"], nullptr);
    // Exactly one frame is run, so a payment whose delay began only at the close would not have
    // arrived yet.
    game.Ask({{"cmd", "step"}, {"frames", 1}});
    EXPECT_EQ(Rewards(game), 1) << "paid on the first frame after the close, its half second long over";
    // Long enough for a second payment to show up and for the next video to load.
    Wait(game, 3);
    EXPECT_EQ(Rewards(game), 1) << "once";
    EXPECT_EQ(Manager(game, "isKorvoRewardedAvailable"), true) << "reloaded after the close";

    const json bad = game.Ask({{"cmd", "ad"}, {"action", "close"}});
    EXPECT_EQ(bad["ok"], false) << "nothing on screen to close";

    // Reading from 0 returns the events from the start; next is the position to continue from, 1
    // after a single event.
    const json events = game.Ask({{"cmd", "events"}, {"since", 0}});
    ASSERT_EQ(events["ok"], true) << events;
    ASSERT_EQ(events["events"].size(), 1u);
    EXPECT_EQ(events["events"][0]["sceneName"], "Showcase:Started");
    EXPECT_EQ(events["next"], 1);
    // The game is asked to quit and its exit awaited before the analytics file is read, so the
    // file is complete by then.
    game.Ask({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
    std::ifstream file(analytics);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(json::parse(line)["value"], "Started");
}

TEST(AdsDriverSession, WithNoFillOnBothNetworksAShowRequestOnlyStartsLoads) {
    DrivenGame game(SmallFrame({"--scene", "Showcase"}));
    // Fill is switched off before the wait, so the first loads of both networks come back empty.
    const json set = game.Ask({{"cmd", "ads"}, {"fill", false}});
    ASSERT_EQ(set["ok"], true) << set;
    EXPECT_EQ(set["behaviour"]["Zephra"]["formats"]["rewarded"]["fill"], false);
    // A string stands where a boolean belongs. The flags checked after the wait also show that the
    // refused command did not turn fill back on.
    EXPECT_EQ(game.Ask({{"cmd", "ads"}, {"fill", "no"}})["ok"], false) << "bad settings are refused";
    Wait(game, 4);
    EXPECT_EQ(Manager(game, "isKorvoRewardedAvailable"), false);
    EXPECT_EQ(Manager(game, "isZephraRewardedAvailable"), false);

    // The screen itself offers no video it does not have.
    Call(game, "AdsCorner", "AdShowcase", "WatchVideoBtn");
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "AdsCorner/NoVideoPanel"}})["shown"], true);

    // Asked anyway, the manager shows nothing and starts the Korvo load (Korvo first).
    EXPECT_EQ(Call(game, "AdsManager", "MyAdsManager", "ShowRewardedVideos")["ok"], true);
    // Fill comes back for both networks only after the request, so the load it started can
    // succeed. Zephra could now fill as well, which makes its false flag below proof that it was
    // not asked.
    game.Ask({{"cmd", "ads"}, {"fill", true}});
    Wait(game, 1);
    EXPECT_EQ(game.Ask({{"cmd", "ad"}})["ad"], nullptr);
    EXPECT_EQ(Manager(game, "isKorvoRewardedAvailable"), true) << "the request started a Korvo load";
    EXPECT_EQ(Manager(game, "isZephraRewardedAvailable"), false) << "and no Zephra load";
    EXPECT_EQ(Rewards(game), 0);
}

}  // namespace

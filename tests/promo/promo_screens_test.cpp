// The daily reward panel (claimable, then claimed with its countdown) and the promotion icons and panels,
// in the built game under the driver, compared with stored screenshots (tests/assets/expected/*.cells,
// the mean colour of 16 px cells of a 1080x1920 frame). Taps go through the pointer routing a finger uses.
//
// After an intended change of these screens, refresh the expectations with
//   STYLEDUEL_UPDATE_EXPECTED=1 build/styleduel_tests --gtest_filter='PromoScreens*'
// then look at build/test-output/<Name>.png before committing the new cells files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/driven_game.h"
#include "support/frame_cells.h"
#include "support/local_web_server.h"
#include "support/png_image.h"
#include "support/temp_data_folder.h"

using json = nlohmann::json;

namespace {

constexpr int kCell = 16;
constexpr int kTolerance = 16;  // as the outfit preview: anti-aliasing noise stays below, a moved panel does not
const std::filesystem::path kExpected = STYLEDUEL_EXPECTED_DIR;
const std::filesystem::path kOutput = STYLEDUEL_TEST_OUTPUT_DIR;

// Takes a screenshot and compares it with the stored cells of `name`.
void ExpectScreen(DrivenGame& game, const TempDataFolder& scratch, const std::string& name) {
    const auto png = scratch / (name + ".png");
    ASSERT_EQ(game.Ask({{"cmd", "screenshot"}, {"file", png.string()}})["ok"], true);
    const auto actual = testing_support::CellGrid::Of(testing_support::ReadPngImage(png), kCell);
    const auto cellsFile = kExpected / (name + ".cells");
    if (std::getenv("STYLEDUEL_UPDATE_EXPECTED")) {
        std::ofstream(cellsFile, std::ios::binary) << actual.ToText();
        std::filesystem::create_directories(kOutput);
        std::filesystem::copy_file(png, kOutput / (name + ".png"), std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const auto expected = testing_support::CellGrid::FromText(ReadFile(cellsFile));
    ASSERT_TRUE(expected) << "no readable expectation at " << cellsFile << " (see the top of this file)";
    const auto cmp = testing_support::Compare(actual, *expected, kTolerance);
    if (cmp.sameShape && cmp.cellsOver == 0) return;
    std::filesystem::create_directories(kOutput);
    std::filesystem::copy_file(png, kOutput / (name + ".png"), std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << name << " differs from " << cellsFile << ": " << cmp.cellsOver << " cells over " << kTolerance
                  << ", worst " << cmp.worst << " at pixels (" << cmp.worstColumn * kCell << ", "
                  << cmp.worstRow * kCell << "); the frame is in " << kOutput / (name + ".png");
}

json Tap(DrivenGame& game, const std::string& path) {
    json answer = game.Ask({{"cmd", "tap"}, {"path", path}});
    EXPECT_EQ(answer["ok"], true) << answer;
    return answer;
}

TEST(PromoScreens, DailyRewardPanelClaimableThenClaimedWithItsCountdown) {
    TempDataFolder scratch;
    DrivenGame game({"--scene", "DailyRewardsShowcase"});
    ASSERT_EQ(game.Ask({{"cmd", "clock"}, {"local", "2026-12-24 23:58:30"}})["ok"], true);
    game.Ask({{"cmd", "step"}, {"frames", 3}});
    ExpectScreen(game, scratch, "DailyRewardsClaimable");

    EXPECT_EQ(Tap(game, "Canvas/DailyRewards/Window/Card/Claim")["hit"], "Canvas/DailyRewards/Window/Card/Claim");
    game.Ask({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(game.Ask({{"cmd", "save"}})["value"]["Coins"], 2100);
    Tap(game, "Canvas/DailyRewards/Window/RewardPanel/Card/Ok");
    game.Ask({{"cmd", "step"}, {"frames", 3}});
    const json due = game.Ask({{"cmd", "get"}, {"path", "Canvas/DailyRewards/Window/Card/TimeDue"}, {"component", "Text"},
                               {"field", "text"}});
    EXPECT_EQ(due["value"], "Come back in 00:01:30 for your next reward");
    ExpectScreen(game, scratch, "DailyRewardsClaimed");
}

TEST(PromoScreens, PromotionIconsAndPanelsShowTheFeedsGamesAndOpenTheirPages) {
    LocalWebServer server;
    ASSERT_TRUE(server.running());
    server.Put("Links/LinksForVelmora.json",
               json{{"gamesData",
                     {{{"appVersion", "1.0"}, {"appName", "Runway Rush"}, {"appLink", "https://store.example/runway"}},
                      {{"appVersion", "2.1"}, {"appName", "Petal Pets"}, {"appLink", "https://store.example/petals"}}}}}
                   .dump());
    // Two plain icons: a rose tile with a white square, a teal tile with a white disc.
    for (const auto& [file, r, g, b, disc] : {std::tuple{"Runway Rush.png", 255, 79, 154, false},
                                              std::tuple{"Petal Pets.png", 31, 181, 165, true}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        for (int y = 32; y < 96; ++y)
            for (int x = 32; x < 96; ++x)
                if (!disc || (x - 64) * (x - 64) + (y - 64) * (y - 64) < 32 * 32)
                    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 255, 255, 255, 255);
        server.Put(std::string("Icons/") + file, "");
        IMG_SavePNG(s, (server.root() / "Icons" / file).c_str());
        SDL_FreeSurface(s);
    }
    TempDataFolder scratch;
    DrivenGame game({"--scene", "PromoShowcase", "--promo-server", server.Address()});
    bool both = false;
    for (int i = 0; i < 500 && !both; ++i) {
        game.Ask({{"cmd", "step"}, {"frames", 1}});
        const json games = game.Ask({{"cmd", "feed"}})["value"]["gamesData"];
        both = games.size() == 2 && games[0]["appIcon"].is_object() && games[1]["appIcon"].is_object();
        if (!both) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(both) << game.ErrorOutput();
    // Icons are decided when they are enabled: the next visit of the screen shows them.
    game.Ask({{"cmd", "load"}, {"scene", "PromoShowcase"}});
    game.Ask({{"cmd", "wait"}, {"seconds", 1.5}});
    ExpectScreen(game, scratch, "PromoIconsAndPanels");

    Tap(game, "Canvas/IconColumn/PromoIcons/PromoIcon1/Icon");
    Tap(game, "Canvas/BannerSpot/PromoPanel/Panel/Banner");
    EXPECT_EQ(game.Ask({{"cmd", "links"}})["links"],
              json::array({"https://store.example/petals",
                           "https://play.google.com/store/apps/details?id=com.velmora.runwayrush"}));
}

}  // namespace

// The three dress-up scenes played through the real binary and the driver, one session per mode from a
// fresh data folder: the outfit is dressed by tapping the buttons the `buttons` answer names, the complete
// button starts the judging (the interstitial it asks for is closed like a player would), the bar fills,
// the stars and the banner show the scores, the chest pays playerRank x 1000 once through the coin counter
// into the balance, the save record and SavedGame.json, the analytics hook hears the mode's own labels,
// the photo button saves the look, and the end panel's home or replay fills the loading bar before its
// scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

namespace {

using nlohmann::json;

// One tap in the category panel and one in the list it opens.
struct Pick {
    int category;  // the category button's SelectCategory index
    int entry;     // the entry's index in that list
};

struct ModeCase {
    const char* name;
    const char* scene;  // also the controller's type and the prefix of its analytics labels
    std::vector<Pick> outfit;
    int categoriesWorn;  // the outfit with the garments the rules add
    int playerRank;      // (sum of her ranks - 1) / categories worn + 1
    const char* leaveButton;
    const char* leadsTo;
};

const char* const kLists = "Canvas/UIPanel/SelectionPanel";
const char* const kBack = "Canvas/UIPanel/SelectionPanel/BackBtn";

class StyleSession {
public:
    explicit StyleSession(const ModeCase& mode)
        : mode_(mode), game_(SmallFrame({"--scene", mode.scene, "--seed", "11"})) {}

    DrivenGame& game() { return game_; }

    json Ask(const json& command) {
        const json answer = game_.Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Wait(double seconds) { Ask({{"cmd", "wait"}, {"seconds", seconds}}); }
    std::string Call(const std::string& op) const { return std::string(mode_.scene) + "." + op; }

    // The path of the one active button that calls `call`, as the driver lists it.
    std::string ButtonCalling(const std::string& call) {
        std::vector<std::string> found;
        for (const json& b : Buttons())
            for (const json& c : b["calls"])
                if (c == call) found.push_back(b["path"]);
        EXPECT_EQ(found.size(), 1u) << "buttons calling " << call << ": " << json(found).dump();
        return found.empty() ? std::string() : found.front();
    }
    json Buttons() { return Ask({{"cmd", "buttons"}})["buttons"]; }
    void Tap(const std::string& path) {
        ASSERT_FALSE(path.empty());
        const json answer = Ask({{"cmd", "tap"}, {"path", path}});
        EXPECT_EQ(answer["hit"], path) << "the tap on " << path << " landed elsewhere";
    }
    json Field(const std::string& path, const std::string& component, const std::string& field) {
        return Ask({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}})["value"];
    }
    json State(const std::string& field) { return Field("Style", mode_.scene, field); }
    bool Active(const std::string& path) { return Ask({{"cmd", "get"}, {"path", path}})["shownInTree"] == true; }
    int StarsShown(const std::string& row) {
        int shown = 0;
        for (int k = 1; k <= 5; ++k) shown += Active(row + "/Stars/S" + std::to_string(k) + "/On") ? 1 : 0;
        return shown;
    }
    std::string Text(const std::string& path) { return Field(path, "Text", "text"); }
    json Events() { return Ask({{"cmd", "events"}, {"since", 0}})["events"]; }
    bool HeardEvent(const std::string& operation, const std::string& label) {
        for (const json& e : Events())
            if (e["operation"] == operation && e["identifier"] == label) return true;
        return false;
    }

private:
    const ModeCase& mode_;
    DrivenGame game_;
};

class StyleModeScenario : public ::testing::TestWithParam<ModeCase> {};

// Puts on the mode's outfit through the category panel and the lists.
void Dress(StyleSession& s, const ModeCase& mode) {
    for (const Pick& pick : mode.outfit) {
        s.Tap(s.ButtonCalling(s.Call("SelectCategory(" + std::to_string(pick.category) + ")")));
        s.Wait(0.5);
        s.Tap(s.ButtonCalling(s.Call("SelectItem(" + std::to_string(pick.entry) + ")")));
        s.Tap(kBack);
    }
}

// The Done! interstitial holds the game paused behind it, as a phone does: left up for eight seconds, it
// leaves the whole judging to be seen after its close - the bar appears 1.5 s later, starts empty and
// fills for its four seconds on screen.
TEST_P(StyleModeScenario, TheJudgingWaitsBehindTheInterstitialAndRunsWholeAfterItsClose) {
    const ModeCase& mode = GetParam();
    StyleSession s(mode);
    s.Ask({{"cmd", "step"}, {"frames", 2}});
    s.Wait(3);  // the first interstitial has loaded
    Dress(s, mode);
    const std::string fill = "Canvas/Judging/DecisionBar/Frame/Fill";
    auto barFill = [&] { return s.Field(fill, "Image", "fillLevel").get<double>(); };

    s.Tap(s.ButtonCalling(s.Call("DressingDone")));
    const double gameTimeAtDone = s.Ask({{"cmd", "step"}, {"frames", 1}})["time"];
    ASSERT_TRUE(s.Ask({{"cmd", "ad"}})["ad"].is_object()) << "Done! brings the interstitial at once";
    const json later = s.Ask({{"cmd", "wait"}, {"seconds", 8}});
    EXPECT_DOUBLE_EQ(later["time"].get<double>(), gameTimeAtDone) << "no game time passes behind the ad";
    EXPECT_FALSE(s.Active("Canvas/Judging/DecisionBar")) << "the judging has not started behind the ad";
    EXPECT_TRUE(s.Ask({{"cmd", "ad"}})["ad"].is_object());
    s.Ask({{"cmd", "ad"}, {"action", "close"}});

    s.Wait(1.4);
    EXPECT_FALSE(s.Active("Canvas/Judging/DecisionBar")) << "1.5 s of set-up come first, after the close";
    s.Wait(0.2);
    ASSERT_TRUE(s.Active("Canvas/Judging/DecisionBar/Frame"));
    EXPECT_LT(barFill(), 0.1) << "the bar starts from its beginning";
    s.Wait(2);
    EXPECT_NEAR(barFill(), 0.5, 0.1);
    s.Wait(1.7);
    EXPECT_TRUE(s.Active("Canvas/Judging/DecisionBar/Frame")) << "four seconds of bar on screen";
    EXPECT_GT(barFill(), 0.9);
    s.Wait(0.4);
    EXPECT_FALSE(s.Active("Canvas/Judging/DecisionBar/Frame")) << "and then the stars";
}

TEST_P(StyleModeScenario, DressJudgeCollectTheChestAndLeave) {
    const ModeCase& mode = GetParam();
    const std::string scene = mode.scene;
    StyleSession s(mode);
    s.Ask({{"cmd", "step"}, {"frames", 2}});
    EXPECT_TRUE(s.HeardEvent("EventStarted", scene + ":Started")) << s.Events().dump();
    const int startCoins = s.Ask({{"cmd", "save"}})["value"]["Coins"];
    EXPECT_EQ(s.Text("Canvas/TopBar/CoinSlot/Balance"), std::to_string(startCoins));
    s.Wait(3);  // the ad networks start and load their first interstitial

    // Dressing, by the buttons' own labels.
    EXPECT_FALSE(s.Field("Canvas/UIPanel/CompleteBtn", "Button", "interactable").get<bool>()) << "nothing worn yet";
    for (const Pick& pick : mode.outfit) {
        s.Tap(s.ButtonCalling(s.Call("SelectCategory(" + std::to_string(pick.category) + ")")));
        EXPECT_TRUE(s.Active(kLists)) << "category " << pick.category << " opened no list";
        s.Wait(0.5);
        s.Tap(s.ButtonCalling(s.Call("SelectItem(" + std::to_string(pick.entry) + ")")));
        s.Tap(kBack);
        EXPECT_TRUE(s.Active("Canvas/UIPanel/CategoriesPanel"));
        EXPECT_FALSE(s.Active(kLists));
        const json zoom = s.Field("Canvas/Stage/DressingView", "MRS_Manager", "scaleProps")["scaleTo"];
        EXPECT_EQ(zoom, s.State("scaleFrom")) << "back from category " << pick.category << " shows the whole figure again";
    }
    EXPECT_EQ(s.Ask({{"cmd", "save"}})["value"]["Coins"], startCoins) << "the outfit uses free entries only";
    ASSERT_TRUE(s.Field("Canvas/UIPanel/CompleteBtn", "Button", "interactable").get<bool>()) << "the outfit is complete";

    // Judging: the interstitial comes at once and is closed; the bar fills for four seconds.
    s.Tap(s.ButtonCalling(s.Call("DressingDone")));
    s.Wait(0.2);
    const json ad = s.Ask({{"cmd", "ad"}})["ad"];
    ASSERT_TRUE(ad.is_object()) << "completing the outfit asks for an interstitial";
    EXPECT_EQ(ad["format"], "interstitial");
    s.Ask({{"cmd", "ad"}, {"action", "close"}});
    EXPECT_FALSE(s.Active("Canvas/UIPanel/CompleteBtn")) << "the complete button is out of reach once judging starts";
    EXPECT_FALSE(s.Active("Canvas/UIPanel/CategoriesPanel"));
    s.Wait(3);
    s.Ask({{"cmd", "back"}});
    EXPECT_FALSE(s.Active("Canvas/Loading")) << "back while the judges score leaves the judging alone";
    EXPECT_TRUE(s.Active("Canvas/Judging/DecisionBar/Frame"));
    const double fill = s.Field("Canvas/Judging/DecisionBar/Frame/Fill", "Image", "fillLevel");
    EXPECT_GT(fill, 0.1);
    EXPECT_LT(fill, 0.9);
    s.Wait(2.8);  // 1.5 s of set-up and the 4 s bar are over

    const int player = s.State("playerRank"), opponent = s.State("opponentRank");
    EXPECT_EQ(player, mode.playerRank);
    EXPECT_EQ(s.StarsShown("Canvas/Judging/DecisionBar/PlayerScore"), player);
    EXPECT_EQ(s.StarsShown("Canvas/Judging/DecisionBar/OpponentScore"), opponent);
    EXPECT_FALSE(s.Active("Canvas/Judging/DecisionBar/Frame"));
    const bool won = player >= opponent;
    EXPECT_EQ(s.Active("Canvas/Judging/PlayerWins"), won);
    EXPECT_EQ(s.Active("Canvas/Judging/OpponentWins"), !won);
    EXPECT_EQ(s.Active("Canvas/Judging/BetterLuck"), !won);

    // The chest: shown after the celebration (a win) or at once (a loss), opened a second later.
    s.Wait(won ? 4 : 2);
    ASSERT_TRUE(s.Active("Canvas/ChestPanel"));
    EXPECT_FALSE(s.Active("Canvas/ChestPanel/ChestBtn/ClosedChest"));
    const int reward = player * 1000;
    EXPECT_EQ(s.Text("Canvas/ChestPanel/RewardCoins"), "You got " + std::to_string(reward) + " Coins");
    s.Ask({{"cmd", "back"}});
    EXPECT_TRUE(s.Active("Canvas/ChestPanel")) << "back does not walk away from an unpaid chest";
    EXPECT_FALSE(s.Active("Canvas/Loading"));
    s.Tap(s.ButtonCalling(s.Call("AddCoins")));
    EXPECT_FALSE(s.Active("Canvas/ChestPanel")) << "the chest pays once";
    EXPECT_TRUE(s.Active("Canvas/FinalPanel"));
    for (const json& b : s.Buttons())
        for (const json& c : b["calls"]) EXPECT_NE(c, s.Call("AddCoins")) << b["path"] << " could pay again";
    s.Wait(1.5);
    EXPECT_EQ(s.Text("Canvas/TopBar/CoinSlot/Balance"), std::to_string(startCoins + reward));
    EXPECT_EQ(s.Ask({{"cmd", "save"}})["value"]["Coins"], startCoins + reward);

    // The judges' breakdown lists every category she wore with both girls' ranks.
    const json shown = s.Field("Canvas/FinalPanel/Breakdown", "JudgeBreakdown", "playerRanks");
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(mode.categoriesWorn));
    EXPECT_TRUE(s.Active("Canvas/FinalPanel/Breakdown/Card/R01"));

    // The photo of the final look lands in the run's data folder, and the end panel says where.
    s.Tap(s.ButtonCalling("LookPhoto.Photo"));
    const std::string photo = s.Field("Canvas/FinalPanel", "LookPhoto", "lastPhoto");
    EXPECT_TRUE(std::filesystem::is_regular_file(photo)) << photo;
    EXPECT_EQ(std::filesystem::path(photo).parent_path(), s.game().dataFolder());
    EXPECT_TRUE(s.Active("Canvas/FinalPanel/PhotoToast"));
    EXPECT_EQ(s.Text("Canvas/FinalPanel/PhotoToast/PhotoSaved"),
              "Photo saved in the game's data folder: " + std::filesystem::path(photo).filename().string());

    // Leaving: the loading bar fills over four seconds, then the next scene opens. On the end panel
    // back first closes the judges' scores, then is the way home.
    if (std::string(mode.leaveButton) == "HomeBtn") {
        s.Ask({{"cmd", "back"}});
        EXPECT_FALSE(s.Active("Canvas/FinalPanel/Breakdown"));
        EXPECT_FALSE(s.Active("Canvas/Loading"));
        s.Ask({{"cmd", "back"}});
    } else {
        s.Tap(std::string("Canvas/FinalPanel/Bar/") + mode.leaveButton);
    }
    EXPECT_TRUE(s.HeardEvent("EventCompleted", scene + ":Completed")) << s.Events().dump();
    for (const json& e : s.Events()) EXPECT_EQ(e["identifier"].get<std::string>().rfind(scene + ":", 0), 0u) << e.dump();
    s.Wait(2);
    EXPECT_TRUE(s.Active("Canvas/Loading"));
    const double loading = s.Field("Canvas/Loading/Card/Bar/Fill", "Image", "fillLevel");
    EXPECT_GT(loading, 0.3);
    EXPECT_LT(loading, 0.7);
    EXPECT_EQ(s.Ask({{"cmd", "step"}, {"frames", 1}})["scene"], scene);
    s.Wait(2.5);
    EXPECT_EQ(s.Ask({{"cmd", "step"}, {"frames", 1}})["scene"], mode.leadsTo);

    s.Ask({{"cmd", "quit"}});
    EXPECT_EQ(s.game().Wait(), 0);
    const json file = json::parse(ReadFile(s.game().dataFolder() / "SavedGame.json"), nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["Coins"], startCoins + reward);
}

// Each scene's unlock wiring, on the shared crown list (premium prices: entry 5 costs 1000, entry 6 is a
// video, entry 7 costs 1800): a purchase, too few coins, the not-enough panel's video for 3000 coins,
// the purchase then, a video entry, the top bar's coin video and the unlock-everything offer.
TEST_P(StyleModeScenario, CoinsVideosAndTheUnlockOfferReachTheController) {
    const ModeCase& mode = GetParam();
    StyleSession s(mode);
    s.Ask({{"cmd", "step"}, {"frames", 2}});
    s.Wait(3);  // the rewarded video is loaded
    const int start = s.Ask({{"cmd", "save"}})["value"]["Coins"];
    ASSERT_EQ(start, 2000) << "a new game's purse";
    const std::string crowns = std::string(kLists) + "/Accessories/CrownList/Viewport/Content/";
    auto coins = [&] { return s.Ask({{"cmd", "save"}})["value"]["Coins"].get<int>(); };
    auto crownLocked = [&](int i) { return s.Ask({{"cmd", "save"}})["value"]["commonItems"]["crownUnlocked"][i].get<bool>(); };
    auto watchToTheEnd = [&] {
        const json ad = s.Ask({{"cmd", "ad"}})["ad"];
        ASSERT_TRUE(ad.is_object()) << "no video started";
        EXPECT_EQ(ad["format"], "rewarded");
        s.Ask({{"cmd", "ad"}, {"action", "complete"}});
        s.Wait(0.5);  // the reward arrives on the main loop
        s.Ask({{"cmd", "ad"}, {"action", "close"}});
        s.Wait(3);  // and the next video has loaded
    };

    s.Tap(s.ButtonCalling(s.Call("SelectCategory(4)")));
    s.Wait(0.5);
    s.Tap(crowns + "E05");
    EXPECT_EQ(coins(), start - 1000);
    EXPECT_FALSE(crownLocked(4));
    EXPECT_EQ(s.State("crownRank"), 3);
    EXPECT_TRUE(s.Active("Canvas/Stage/DressingView/Player/crown"));

    s.Tap(crowns + "E07");
    EXPECT_TRUE(s.Active("Canvas/NotEnoughPanel"));
    EXPECT_EQ(coins(), start - 1000);
    s.Tap("Canvas/NotEnoughPanel/Card/WatchBtn");
    watchToTheEnd();
    EXPECT_EQ(coins(), start + 2000);
    EXPECT_FALSE(s.Active("Canvas/NotEnoughPanel"));
    s.Tap(crowns + "E07");
    EXPECT_EQ(coins(), start + 200);
    EXPECT_EQ(s.State("crownRank"), 4);
    EXPECT_EQ(s.Field("Canvas/Stage/DressingView/Player/crown", "Image", "sprite"), "sprites/shared/crown/07.png");

    s.Tap(crowns + "E06");
    watchToTheEnd();
    EXPECT_FALSE(crownLocked(5)) << "the video entry is unlocked for good";
    EXPECT_EQ(s.State("crownRank"), 3);
    EXPECT_FALSE(s.Active(crowns + "E06/VideoBadge"));

    s.Tap(s.ButtonCalling(s.Call("GetRewardedCoins")));
    watchToTheEnd();
    EXPECT_EQ(coins(), start + 3200);
    EXPECT_EQ(s.Text("Canvas/TopBar/CoinSlot/Balance"), std::to_string(start + 3200));

    ASSERT_TRUE(s.Active("Canvas/TopBar/UnlockOffer"));
    s.Tap(s.ButtonCalling("PaidUnlock.Buy"));
    s.Ask({{"cmd", "store"}, {"action", "buy"}});
    s.Wait(0.1);
    EXPECT_FALSE(s.Active("Canvas/TopBar/UnlockOffer"));
    EXPECT_FALSE(s.Active(crowns + "E08/CoinBadge"));
    const json save = s.Ask({{"cmd", "save"}})["value"];
    EXPECT_TRUE(save["purchasedEverything"].get<bool>());
    EXPECT_TRUE(save["RemoveAds"].get<bool>());
}

// The interstitial gate as the scene shows it: no ad from a tap in the first 45 seconds; after them an
// item put on brings the scene's notice for two seconds, then the interstitial.
TEST_P(StyleModeScenario, AnItemPutOnAfter45SecondsBringsTheNoticeThenTheInterstitial) {
    const ModeCase& mode = GetParam();
    StyleSession s(mode);
    s.Ask({{"cmd", "step"}, {"frames", 2}});
    const Pick first = mode.outfit.front();
    s.Tap(s.ButtonCalling(s.Call("SelectCategory(" + std::to_string(first.category) + ")")));
    s.Wait(40);
    s.Tap(s.ButtonCalling(s.Call("SelectItem(" + std::to_string(first.entry) + ")")));
    s.Wait(0.5);
    EXPECT_FALSE(s.Active("Canvas/AdNotice")) << "the gate is closed for the first 45 seconds";
    EXPECT_TRUE(s.Ask({{"cmd", "ad"}})["ad"].is_null());
    s.Wait(5);
    s.Tap(s.ButtonCalling(s.Call("SelectItem(" + std::to_string(first.entry) + ")")));
    s.Wait(0.5);
    EXPECT_TRUE(s.Active("Canvas/AdNotice"));
    EXPECT_TRUE(s.Ask({{"cmd", "ad"}})["ad"].is_null()) << "the notice comes first";
    s.Wait(1.7);
    EXPECT_FALSE(s.Active("Canvas/AdNotice"));
    const json ad = s.Ask({{"cmd", "ad"}})["ad"];
    ASSERT_TRUE(ad.is_object());
    EXPECT_EQ(ad["format"], "interstitial");
}

// Free entries only (the first of every list, and the second and third where the scene gives them away).
// Fashion: hair 2 (rank 1), top 3 (rank 2, long jeans 1 added), shorts 1 (rank 1, replacing the jeans),
// shoes 2 (rank 1), crown 1 (rank 1): five categories, sum 6, score 2.
// Indian: outfit 1 (rank 1), hair 3 (rank 2), earrings 2 (rank 1): three categories, sum 4, score 2.
// Red carpet: gown 1, hair 3 (rank 2), necklace 1, make-up 3 (rank 2): four categories, sum 6, score 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, StyleModeScenario,
    ::testing::Values(
        ModeCase{"Fashion", "FashionStyle", {{8, 1}, {1, 2}, {12, 0}, {10, 1}, {4, 0}}, 5, 2, "ReplayBtn", "FashionStyle"},
        ModeCase{"Indian", "IndianStyle", {{2, 0}, {8, 2}, {5, 1}}, 3, 2, "HomeBtn", "MyMainMenu"},
        ModeCase{"RedCarpet", "RedCarpetStyle", {{2, 0}, {8, 2}, {7, 0}, {3, 2}}, 4, 2, "ReplayBtn", "RedCarpetStyle"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace

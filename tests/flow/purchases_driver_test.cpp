// Every unlock a player pays money for, bought through the store's sheet in the real scenes, with each
// outcome the store can give: purchased unlocks it, cancelled and failed change nothing and say so on
// screen, pending says so and unlocks once approved; and the restore of purchases on the main menu after
// a reset of the progress and on a new data folder with the same store account.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/driven_game.h"
#include "support/temp_data_folder.h"

namespace {

using nlohmann::json;

struct PaidUnlockCase {
    const char* name;
    const char* scene;
    std::vector<std::string> taps;  // from the screen to the purchase sheet
    const char* messagePanel;       // where the screen says how a purchase went
    std::function<bool(const json& save)> unlocked;
};

struct OutcomeCase {
    const char* name;
    json store;           // the store's behaviour before Buy
    const char* sheetButton;
    const char* says;     // what the message panel begins with, or nothing
    bool unlocksAtOnce;
    bool unlocksOnceApproved;
};

const std::vector<PaidUnlockCase>& Unlocks() {
    static const std::vector<PaidUnlockCase> cases = {
        {"ads off on the main menu", "MyMainMenu", {"Canvas/Menu/NoAds"}, "Canvas/StoreMessage",
         [](const json& s) { return s["RemoveAds"].get<bool>(); }},
        {"unlock everything on mode selection", "ModeSelection", {"Canvas/Modes/UnlockAll", "Canvas/UnlockEverything/Card/Yes"},
         "Canvas/StoreMessage",
         [](const json& s) { return s["purchasedEverything"].get<bool>() && s["RemoveAds"].get<bool>(); }},
        {"unlock everything in the fashion style", "FashionStyle", {"Canvas/TopBar/UnlockOffer"}, "Canvas/StoreMessage",
         [](const json& s) { return s["purchasedEverything"].get<bool>() && s["RemoveAds"].get<bool>(); }},
        {"unlock everything in the indian style", "IndianStyle", {"Canvas/TopBar/UnlockOffer"}, "Canvas/StoreMessage",
         [](const json& s) { return s["purchasedEverything"].get<bool>() && s["RemoveAds"].get<bool>(); }},
        {"unlock everything in the red carpet style", "RedCarpetStyle", {"Canvas/TopBar/UnlockOffer"}, "Canvas/StoreMessage",
         [](const json& s) { return s["purchasedEverything"].get<bool>() && s["RemoveAds"].get<bool>(); }},
        {"all levels on level selection", "MyLevelSelection", {"Canvas/NormalPage/UnlockAll"}, "Canvas/StoreMessage",
         [](const json& s) { return s["LevelsUnlocked"].get<int>() == 10; }},
    };
    return cases;
}

const std::vector<OutcomeCase>& Outcomes() {
    static const std::vector<OutcomeCase> cases = {
        {"purchased", {{"outcome", "purchased"}}, "buy", nullptr, true, true},
        {"cancelled at the payment", {{"outcome", "cancelled"}}, "buy", "Purchase cancelled. Nothing was charged", false, false},
        {"cancelled on the sheet", {{"outcome", "purchased"}}, "cancel", "Purchase cancelled. Nothing was charged", false, false},
        {"cancelled by back", {{"outcome", "purchased"}}, "back", "Purchase cancelled. Nothing was charged", false, false},
        {"failed", {{"outcome", "failed"}, {"reason", "Card declined"}}, "buy",
         "Purchase failed: Card declined. Nothing was charged", false, false},
        {"pending then purchased", {{"outcome", "pending"}, {"pendingSeconds", 2}}, "buy", "Waiting for approval.", false, true},
    };
    return cases;
}

void PrintTo(const PaidUnlockCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class Session {
public:
    explicit Session(std::vector<std::string> args) : game_(SmallFrame(std::move(args))) {}
    json Ask(const json& command) {
        const json answer = game_.Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Wait(double seconds) { Ask({{"cmd", "wait"}, {"seconds", seconds}}); }
    void Tap(const std::string& path) { EXPECT_EQ(Ask({{"cmd", "tap"}, {"path", path}})["hit"], path); }
    bool Active(const std::string& path) { return game_.Ask({{"cmd", "get"}, {"path", path}})["shownInTree"] == true; }
    std::string Text(const std::string& path) {
        return Ask({{"cmd", "get"}, {"path", path}, {"component", "Text"}, {"field", "text"}})["value"];
    }
    json Save() { return Ask({{"cmd", "save"}})["value"]; }
    // The main menu's daily reward opens by itself at a first start; it is closed first.
    void Settle() {
        Wait(1);
        const std::string reward = "Canvas/DailyRewardSpot/DailyRewards/Window";
        if (Active(reward)) Tap(reward + "/Card/CloseWindow");
        Wait(0.5);
    }
    DrivenGame& game() { return game_; }

private:
    DrivenGame game_;
};

class PaidUnlocks : public ::testing::TestWithParam<std::tuple<PaidUnlockCase, OutcomeCase>> {};

TEST_P(PaidUnlocks, GoThroughTheStoreAndOnlyAPurchaseUnlocks) {
    const auto& [unlock, outcome] = GetParam();
    Session s({"--scene", unlock.scene});
    s.Settle();
    json behaviour = outcome.store;
    behaviour["cmd"] = "store";
    s.Ask(behaviour);
    const json before = s.Save();
    ASSERT_FALSE(unlock.unlocked(before));
    for (const std::string& path : unlock.taps) s.Tap(path);
    s.Wait(0.1);
    const json sheet = s.Ask({{"cmd", "store"}})["sheet"];
    ASSERT_TRUE(sheet.is_object()) << "the purchase sheet comes up";
    EXPECT_FALSE(sheet["price"].get<std::string>().empty());
    if (std::string(outcome.sheetButton) == "back")
        s.Ask({{"cmd", "back"}});
    else
        s.Ask({{"cmd", "store"}, {"action", outcome.sheetButton}});
    s.Wait(0.2);
    EXPECT_EQ(unlock.unlocked(s.Save()), outcome.unlocksAtOnce);
    if (outcome.says) {
        ASSERT_TRUE(s.Active(unlock.messagePanel)) << "the screen says how the purchase went";
        EXPECT_EQ(s.Text(std::string(unlock.messagePanel) + "/Card/Message").rfind(outcome.says, 0), 0u)
            << s.Text(std::string(unlock.messagePanel) + "/Card/Message");
    }
    if (!outcome.unlocksAtOnce) {
        json unchanged = s.Save();
        unchanged.erase("hashOfSaveData");
        json was = before;
        was.erase("hashOfSaveData");
        EXPECT_EQ(unchanged, was) << "nothing changed";
    }
    s.Wait(2.5);
    EXPECT_EQ(unlock.unlocked(s.Save()), outcome.unlocksOnceApproved);
    const json payments = s.Ask({{"cmd", "store"}})["transactions"];
    ASSERT_EQ(payments.size(), outcome.unlocksOnceApproved ? 1u : 0u) << payments.dump();
    if (outcome.unlocksOnceApproved) {
        EXPECT_EQ(payments[0]["finished"], true) << "granted, then finished";
        EXPECT_EQ(s.Save()["grantedPurchases"], json::array({payments[0]["id"]}));
    }
}

INSTANTIATE_TEST_SUITE_P(Store, PaidUnlocks, ::testing::Combine(::testing::ValuesIn(Unlocks()), ::testing::ValuesIn(Outcomes())),
                         [](const auto& info) {
                             return support::CaseName(std::string(std::get<0>(info.param).name) + " " +
                                                      std::get<1>(info.param).name);
                         });

// Bought in mode selection, the game killed before anything else: the save holds the unlock at once
// (granted before the transaction is finished). Then the progress is reset and Restore brings back what
// the account owns, on this data folder and on a new one with the same account.
TEST(Purchases, RestoreBringsBackWhatTheAccountBoughtAfterAResetAndOnANewDataFolder) {
    TempDataFolder scratch;
    const std::string account = (scratch / "StoreAccount.json").string();
    std::filesystem::create_directories(scratch / "first");
    std::filesystem::create_directories(scratch / "second");
    {
        Session s({"--scene", "MyMainMenu", "--data-dir", (scratch / "first").string(), "--store-account", account});
        s.Settle();
        s.Tap("Canvas/Menu/NoAds");
        s.Ask({{"cmd", "store"}, {"action", "buy"}});
        s.Wait(0.2);
        s.Tap("Canvas/AdsOffDialog/Card/Yes");
        EXPECT_TRUE(s.Save()["RemoveAds"].get<bool>());

        s.Tap("Canvas/Menu/Links/ResetProgress");
        s.Tap("Canvas/ResetDialog/Card/Yes");
        s.Tap("Canvas/ResetDoneDialog/Card/Yes");
        EXPECT_FALSE(s.Save()["RemoveAds"].get<bool>()) << "the reset takes the unlock from the save";
        s.Tap("Canvas/Menu/RestorePurchases");
        s.Wait(0.2);
        EXPECT_TRUE(s.Save()["RemoveAds"].get<bool>());
        s.Tap("Canvas/AdsOffDialog/Card/Yes");
        EXPECT_EQ(s.Text("Canvas/StoreMessage/Card/Message"), "1 purchase restored.");
        s.Tap("Canvas/StoreMessage/Card/Yes");
        s.Tap("Canvas/Menu/RestorePurchases");
        s.Wait(0.2);
        EXPECT_EQ(s.Save()["grantedPurchases"].size(), 1u) << "a second restore grants nothing again";
    }
    Session fresh({"--scene", "MyMainMenu", "--data-dir", (scratch / "second").string(), "--store-account", account});
    fresh.Settle();
    EXPECT_FALSE(fresh.Save()["RemoveAds"].get<bool>());
    fresh.Tap("Canvas/Menu/RestorePurchases");
    fresh.Wait(0.2);
    EXPECT_TRUE(fresh.Save()["RemoveAds"].get<bool>());

    Session empty({"--scene", "MyMainMenu", "--data-dir", (scratch / "first").string(), "--store-account",
                   (scratch / "other.json").string()});
    empty.Settle();
    empty.Tap("Canvas/Menu/RestorePurchases");
    empty.Wait(0.2);
    EXPECT_EQ(empty.Text("Canvas/StoreMessage/Card/Message"),
              "There is nothing to restore: this account has bought nothing yet.");
}

// A purchase that reaches the game while no screen that sells it is open waits for one: killed in mode
// selection right after Buy, the game starts again on the main menu, and the unlock is granted the
// moment mode selection opens.
TEST(Purchases, APurchaseThatCameWhileItsScreenWasClosedIsGrantedWhenItOpens) {
    TempDataFolder scratch;
    const std::string data = scratch.path().string();
    const std::string account = (scratch / "StoreAccount.json").string();
    {
        Session s({"--scene", "ModeSelection", "--data-dir", data, "--store-account", account});
        s.Settle();
        s.Tap("Canvas/Modes/UnlockAll");
        s.Tap("Canvas/UnlockEverything/Card/Yes");
        // The payment goes through and the game is gone before its next frame.
        s.Ask({{"cmd", "store"}, {"action", "buy"}});
        s.game().CloseInput();
        s.game().Wait();
    }
    Session s({"--scene", "MyMainMenu", "--data-dir", data, "--store-account", account});
    s.Settle();
    EXPECT_FALSE(s.Save()["purchasedEverything"].get<bool>());
    EXPECT_EQ(s.Ask({{"cmd", "store"}})["transactions"][0]["finished"], false);
    s.Ask({{"cmd", "load"}, {"scene", "ModeSelection"}});
    s.Wait(0.2);
    EXPECT_TRUE(s.Save()["purchasedEverything"].get<bool>());
    EXPECT_EQ(s.Ask({{"cmd", "store"}})["transactions"][0]["finished"], true);
}

}  // namespace

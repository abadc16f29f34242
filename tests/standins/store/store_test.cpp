// The store on this device: each outcome of the purchase sheet, payments recorded before anyone hears of
// them, unfinished payments delivered again after a restart, pending payments approved after a restart,
// restores, a second buy of an owned product, and an account file that is damaged or cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "standins/store/account.h"
#include "standins/store/product.h"
#include "standins/store/store.h"
#include "support/case_name.h"
#include "support/temp_data_folder.h"

namespace {

using store::Outcome;
using store::PaymentState;
using store::Processing;
using store::PurchaseSheet;
using store::Store;

// The expected lines below spell this id out in full, so changing it means changing them too.
constexpr char kProduct[] = "com.test.unlock_all";

// What the game heard, in order, as one line each.
struct Heard {
    std::vector<std::string> lines;
    // What the purchased handler tells the store. Complete finishes the payment; Later leaves it
    // unfinished, to be delivered again at the next start.
    Processing answer = Processing::Complete;
};

class StoreTest : public ::testing::Test {
protected:
    // The store is static and shared by all tests, so leftovers are cleared before this test's
    // product, clock and account path go in. The account's folder is created but not the file, so
    // each test begins without a saved account.
    void SetUp() override {
        Store::Shutdown();
        store::ResetBehaviour();
        store::ClearProducts();
        store::AddProduct({kProduct, "Unlock everything", "$4.99"});
        Store::SetClock([this] { return now_; });
        Store::SetAccountFile(folder_ / "account" / "StoreAccount.json");
        std::filesystem::create_directories(folder_ / "account");
        Listen();
    }
    void TearDown() override {
        Store::Shutdown();
        // The clock lambda points into this fixture, so it has to be replaced before the fixture
        // is destroyed.
        Store::SetClock({});
        store::ClearProducts();
        store::ResetBehaviour();
    }
    void Listen() {
        store::Listener l;
        // The answer is read when the handler runs, so a test can change heard_.answer after the
        // listener is registered.
        l.purchased = [this](const store::Purchase& p) {
            heard_.lines.push_back(std::string(p.restored ? "restored " : "purchased ") + p.productId);
            return heard_.answer;
        };
        l.pending = [this](const std::string& id) { heard_.lines.push_back("pending " + id); };
        l.cancelled = [this](const std::string& id) { heard_.lines.push_back("cancelled " + id); };
        l.failed = [this](const std::string& id, const std::string& why) { heard_.lines.push_back("failed " + id + ": " + why); };
        // This line shares the word "restored" with restored products, but ends in a number:
        // "restored 2" is the count that closes a restore.
        l.restoreFinished = [this](int n) { heard_.lines.push_back("restored " + std::to_string(n)); };
        Store::SetListener(std::move(l));
    }
    // The game stops and starts again: the store reads its account afresh.
    void Restart() {
        Store::Shutdown();
        Listen();
    }
    void Pump(int times = 2) {
        for (int i = 0; i < times; ++i) Store::Pump();
    }
    // Moves the store's clock by hand and then pumps, so waits such as the approval of a pending
    // payment take no real time.
    void Pass(double seconds) {
        now_ += seconds;
        Pump();
    }
    // Leaves the list empty, so each call returns only what was heard since the one before.
    std::vector<std::string> Take() { return std::exchange(heard_.lines, {}); }
    // The account as the file holds it.
    std::vector<store::Transaction> OnDisk() {
        std::string problem;
        auto account = store::Account::FromText(ReadFile(Store::AccountFile()), problem);
        EXPECT_TRUE(account) << problem;
        return account ? account->Transactions() : std::vector<store::Transaction>{};
    }
    // Opens the sheet and presses Buy without pumping, so the caller decides when the game hears
    // the result. No sheet may be open beforehand. A failed ASSERT leaves only this helper, not
    // the calling test.
    void BuyWith(Outcome outcome) {
        store::CurrentBehaviour().outcome = outcome;
        Store::BuyProduct(kProduct);
        ASSERT_NE(PurchaseSheet::Current(), nullptr);
        EXPECT_EQ(PurchaseSheet::Current()->price, "$4.99");
        ASSERT_TRUE(PurchaseSheet::Buy());
        EXPECT_EQ(PurchaseSheet::Current(), nullptr) << "the sheet goes with the press";
    }

    TempDataFolder folder_;
    // Seconds on the store's clock; only Pass() moves it.
    double now_ = 0;
    Heard heard_;
};

struct OutcomeCase {
    const char* name;
    Outcome outcome;
    std::vector<std::string> heardAtOnce;
    // What is heard once the approval time has passed. Only the pending case expects anything
    // here.
    std::vector<std::string> heardAfterApproval;
    bool paid;
};

class StoreOutcomes : public StoreTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(StoreOutcomes, BuyGoesAsSetAndOnlyAPaymentIsRecorded) {
    const OutcomeCase& c = GetParam();
    BuyWith(c.outcome);
    Pump();
    EXPECT_EQ(Take(), c.heardAtOnce);
    // Goes just beyond the approval time. The other outcomes wait as well, to show that nothing
    // more arrives for them.
    Pass(store::CurrentBehaviour().pendingSeconds + 0.1);
    EXPECT_EQ(Take(), c.heardAfterApproval);
    const auto payments = Store::Payments();
    ASSERT_EQ(payments.size(), c.paid ? 1u : 0u);
    if (!c.paid) return;
    EXPECT_EQ(payments[0].state, PaymentState::Purchased);
    // Finished in memory is checked first and then on disk, because a finish that was not saved
    // would lead to a second delivery after a restart.
    EXPECT_TRUE(payments[0].finished) << "the game answered Complete";
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_TRUE(OnDisk()[0].finished);
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreOutcomes,
    ::testing::Values(
        OutcomeCase{"purchased", Outcome::Purchased, {"purchased com.test.unlock_all"}, {}, true},
        OutcomeCase{"cancelled", Outcome::Cancelled, {"cancelled com.test.unlock_all"}, {}, false},
        OutcomeCase{"failed", Outcome::Failed, {"failed com.test.unlock_all: Payment declined"}, {}, false},
        OutcomeCase{"pending then purchased", Outcome::Pending, {"pending com.test.unlock_all"},
                    {"purchased com.test.unlock_all"}, true}),
    [](const auto& info) { return support::CaseName(info.param.name); });

TEST_F(StoreTest, TheSheetsCancelButtonAndUnknownProductsChangeNothing) {
    Store::BuyProduct(kProduct);
    // The first sheet is still up, so this call fails, but it must leave that sheet in place for
    // the Cancel() below.
    Store::BuyProduct(kProduct);
    ASSERT_TRUE(PurchaseSheet::Cancel());
    Store::BuyProduct("com.test.nothing");
    EXPECT_EQ(PurchaseSheet::Current(), nullptr);
    Pump();
    // One pump phase delivers all three results, in the order of the calls that caused them.
    EXPECT_EQ(Take(), (std::vector<std::string>{"failed com.test.unlock_all: Another purchase is in progress",
                                                "cancelled com.test.unlock_all",
                                                "failed com.test.nothing: This item is not for sale"}));
    EXPECT_TRUE(Store::Payments().empty());
    EXPECT_FALSE(PurchaseSheet::Buy()) << "no sheet";
}

TEST_F(StoreTest, APaymentIsOnTheDiskBeforeTheGameHearsOfIt) {
    BuyWith(Outcome::Purchased);
    // Nothing has been pumped yet. Were the payment saved only on delivery, a crash between the
    // press and the pump would lose it.
    ASSERT_EQ(OnDisk().size(), 1u) << "recorded by the press itself";
    EXPECT_EQ(OnDisk()[0].state, PaymentState::Purchased);
    EXPECT_FALSE(OnDisk()[0].finished);
    EXPECT_TRUE(Take().empty()) << "the game hears at the next pump";
}

TEST_F(StoreTest, AnUnfinishedPaymentIsDeliveredAgainAtEveryStartUntilFinished) {
    // With this answer the payment stays open, so after the restart it comes again as "purchased"
    // and not as "restored".
    heard_.answer = Processing::Later;
    BuyWith(Outcome::Purchased);
    Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{"purchased com.test.unlock_all"});
    Restart();
    Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{"purchased com.test.unlock_all"});
    // Finishing must reach the file at once, with no pump, or the next start would deliver the
    // payment a third time.
    Store::FinishTransaction(Store::Payments()[0].id);
    EXPECT_TRUE(OnDisk()[0].finished);
    Restart();
    Pump();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StoreTest, APendingPaymentWaitsAcrossARestartAndIsApprovedAfterIt) {
    BuyWith(Outcome::Pending);
    Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{"pending com.test.unlock_all"});
    Restart();
    Pass(1);
    EXPECT_TRUE(Take().empty());
    // With the second already passed, the total is one second more than pendingSeconds, so
    // approval is due whether the wait counts from the purchase or from the restart.
    Pass(store::CurrentBehaviour().pendingSeconds);
    EXPECT_EQ(Take(), std::vector<std::string>{"purchased com.test.unlock_all"});
    EXPECT_EQ(OnDisk()[0].state, PaymentState::Purchased);
}

TEST_F(StoreTest, ApproveEndsTheWaitAtOnce) {
    BuyWith(Outcome::Pending);
    // Approving a product with no pending payment reports false and must leave the real one
    // waiting.
    EXPECT_FALSE(PurchaseSheet::Approve("com.test.other"));
    ASSERT_TRUE(PurchaseSheet::Approve(kProduct));
    Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pending com.test.unlock_all", "purchased com.test.unlock_all"}));
    // The original approval time may still come round; it must not deliver the same payment again.
    Pass(10);
    EXPECT_TRUE(Take().empty()) << "the timer finds it approved";
}

TEST_F(StoreTest, AnOwnedProductIsNotPaidTwice) {
    BuyWith(Outcome::Purchased);
    Pump();
    Take();
    // The sheet still opens for an owned product, as BuyWith checks, but pressing Buy brings the
    // existing payment back as "restored" instead of adding another.
    BuyWith(Outcome::Purchased);
    Pump();
    EXPECT_EQ(Take(), std::vector<std::string>{"restored com.test.unlock_all"});
    EXPECT_EQ(Store::Payments().size(), 1u);
}

TEST_F(StoreTest, RestoreDeliversEachOwnedProductOnceThenTheCount) {
    store::AddProduct({"com.test.ads_off", "Ads off", "$2.99"});
    BuyWith(Outcome::Purchased);
    store::CurrentBehaviour().outcome = Outcome::Purchased;
    Store::BuyProduct("com.test.ads_off");
    PurchaseSheet::Buy();
    // Bought again before any pump, so the first payment is recorded but not yet delivered. It
    // must still count as owned, or the restore below would list the product twice.
    Store::BuyProduct("com.test.ads_off");
    PurchaseSheet::Buy();
    // Delivers and finishes the payments before the restart, so the lines heard later come from
    // the restore and not from unfinished payments.
    Pump();
    Take();
    Restart();
    Store::RestorePurchases();
    Pump(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"restored com.test.unlock_all", "restored com.test.ads_off", "restored 2"}));
}

// The count is reported even when it is 0, so a game waiting for the end of a restore gets an
// answer.
TEST_F(StoreTest, RestoreOnANewAccountFindsNothing) {
    Store::RestorePurchases();
    Pump(3);
    EXPECT_EQ(Take(), std::vector<std::string>{"restored 0"});
}

TEST_F(StoreTest, ADamagedAccountIsKeptAsideAndANewOneStarts) {
    // Valid JSON but not a valid account: the transaction's id is a number and its other fields
    // are absent. The file must be moved aside under a numbered name, not overwritten.
    WriteFile(Store::AccountFile(), "{\"account\": \"x\", \"next\": 1, \"transactions\": [{\"id\": 3}]}");
    Restart();
    EXPECT_TRUE(Store::Payments().empty());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "account" / "StoreAccount.damaged-1.json"));
    EXPECT_TRUE(LogHasLineStartingWith("Store account"));
}

TEST_F(StoreTest, APaymentThatCannotBeRecordedFailsAndCostsNothing) {
    // This folder is never created, so saving the account fails.
    Store::SetAccountFile(folder_ / "missing-folder" / "StoreAccount.json");
    Listen();
    BuyWith(Outcome::Purchased);
    Pump();
    const auto heard = Take();
    ASSERT_EQ(heard.size(), 1u);
    // rfind with position 0 tests for a prefix, because the rest of the message can vary. Buy()
    // itself still returned true; the failure reaches the game through the listener.
    EXPECT_EQ(heard[0].rfind("failed com.test.unlock_all: The payment could not be recorded", 0), 0u) << heard[0];
    EXPECT_TRUE(Store::Payments().empty());
}

struct AccountTextCase {
    const char* name;
    const char* text;
    bool reads;
};

class AccountText : public ::testing::TestWithParam<AccountTextCase> {};

TEST_P(AccountText, ReadsOnlyWholeAccounts) {
    std::string problem;
    // The problem text is attached to the failure message, so a text that should have been read
    // shows why it was refused.
    EXPECT_EQ(store::Account::FromText(GetParam().text, problem).has_value(), GetParam().reads) << problem;
}

// The two good texts fix the smallest account and one with a payment; the others each stand for a
// kind of damage, from an unknown state to text that is not JSON. Such a file must be refused as a
// whole, not read in part, since a partly read account could lose payments when saved again.
INSTANTIATE_TEST_SUITE_P(
    Store, AccountText,
    ::testing::Values(
        AccountTextCase{"empty account", R"({"account":"a1","next":1,"transactions":[]})", true},
        AccountTextCase{"one payment",
                        R"({"account":"a1","next":2,"transactions":[{"id":"a1-1","product":"p","state":"purchased","finished":false}]})",
                        true},
        AccountTextCase{"unknown state",
                        R"({"account":"a1","next":2,"transactions":[{"id":"a1-1","product":"p","state":"refunded","finished":false}]})",
                        false},
        AccountTextCase{"negative serial", R"({"account":"a1","next":-1,"transactions":[]})", false},
        AccountTextCase{"no account id", R"({"next":1,"transactions":[]})", false},
        AccountTextCase{"too deep", R"({"account":"a1","next":1,"transactions":[[[[[]]]]]})", false},
        AccountTextCase{"not json", "{", false}),
    [](const auto& info) { return support::CaseName(info.param.name); });

}  // namespace

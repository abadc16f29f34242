// The phone's in-app purchase service as the game sees it. The game configures its products, asks to buy
// one (the store puts its purchase sheet over the game), and hears how it went through its listener,
// always from the store's pump on the main thread. A payment is in the store account before the game
// hears of it; the game grants what was bought and then finishes the transaction, and a payment the game
// never finished is delivered again at the next start, so nothing paid is ever lost.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/store/account.h"

namespace store {

struct Purchase {
    std::string transactionId;
    std::string productId;
    bool restored = false;  // delivered again: by a restore, or by a buy of a product the account owns
};

// What the game answers to a delivered purchase.
enum class Processing {
    Complete,  // granted (or found granted before): the store finishes the transaction
    Later,     // the game will grant it later and then call FinishTransaction
};

struct Listener {
    std::function<Processing(const Purchase&)> purchased;
    std::function<void(const std::string& productId)> pending;    // waiting for approval
    std::function<void(const std::string& productId)> cancelled;  // the player backed out
    std::function<void(const std::string& productId, const std::string& reason)> failed;
    std::function<void(int restored)> restoreFinished;  // how many purchases a restore delivered
};

class Store {
public:
    using Clock = std::function<double()>;

    // The account file (empty: "StoreAccount.json" in the data folder, the default), read at the first use after.
    static void SetAccountFile(std::filesystem::path file);
    static std::filesystem::path AccountFile();
    // Unfinished payments of the account are delivered again at the next pump.
    static void SetListener(Listener listener);
    static bool Listening();
    // Puts the purchase sheet up; an unknown product or a sheet already up fails at the next pump. Every
    // product is bought once: Buy on a product the account owns delivers that payment again, restored.
    static void BuyProduct(std::string_view productId);
    static void FinishTransaction(std::string_view transactionId);
    // Delivers every product the account paid for again, marked as restored, then restoreFinished.
    static void RestorePurchases();
    // Every payment of the account, as recorded.
    static const std::vector<Transaction>& Payments();

    // Host integration: the clock in seconds of real time, the per-frame pump, and a full stop that drops
    // the listener, the sheet and every pending step (the account file stays as it is).
    static void SetClock(Clock clock);
    static void Pump();
    static void Shutdown();
};

// The sheet on screen, as the purchase sheet's widgets and the automation driver see it.
struct Sheet {
    std::string productId;
    std::string title;
    std::string price;
};

class PurchaseSheet {
public:
    static const Sheet* Current();
    // The player's buttons; each returns false when no sheet is up.
    static bool Buy();
    static bool Cancel();
    // Approves the pending payment of a product now (the approval the store waits for); false when none.
    static bool Approve(std::string_view productId);
    // Changes whenever the sheet comes or goes.
    static unsigned Version();
};

}  // namespace store

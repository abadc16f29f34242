// The purchase service: the sheet, the payments in the account, and the deliveries to the game.
#include "standins/store/store.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "standins/adsandbox/timeline.h"
#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "standins/store/account.h"
#include "standins/store/product.h"

namespace store {
namespace {

// Takes a purchase from the sheet to the game's answer. BuyProduct opens the sheet, Buy records a
// payment through Commit, and the result is queued in `due` for Pump to hand to the listener. A
// pending payment waits on the timeline until ApproveNow records and delivers it. These steps
// share one Service, whose account is read when first needed and replaced as a whole by each
// commit. A payment stays unfinished on disk until FinishTransaction, which lets SetListener
// deliver it again.
constexpr char kAccountFileName[] = "StoreAccount.json";

struct Service {
    std::optional<std::filesystem::path> accountFile;
    std::optional<Account> account;
    std::filesystem::path accountRead;  // the file `account` was read from
    Listener listener;
    std::optional<Sheet> sheet;
    // Goes up when a sheet opens or closes and at Shutdown, and is not set back there, so a reader
    // that kept an old number notices the change.
    unsigned version = 0;
    adsandbox::Timeline timeline;  // approvals of pending payments, on the store's clock
    std::vector<std::function<void()>> due;  // what the next pump delivers, in order
};
Service& S() {
    static Service service;
    return service;
}

void Later(std::function<void()> step) { S().due.push_back(std::move(step)); }

void ScheduleApproval(const std::string& transactionId);

// The reference, and whatever is found through it, holds only until the next Commit or reload,
// because both replace the account.
Account& TheAccount() {
    Service& s = S();
    // Read at the first use, and again when the account file moved (a test's new data folder).
    if (!s.account || s.accountRead != Store::AccountFile()) {
        s.accountRead = Store::AccountFile();
        s.account = Account::Load(s.accountRead);
        // Payments still waiting for approval when the game last stopped carry on waiting.
        for (const Transaction& t : s.account->Transactions())
            if (t.state == PaymentState::Pending) ScheduleApproval(t.id);
    }
    return *s.account;
}

// Applies a change to a copy of the account and keeps it only once it is on the disk.
template <class Change>
bool Commit(Change change, std::string& error) {
    Account next = TheAccount();
    change(next);
    if (auto failure = next.Save(Store::AccountFile())) {
        error = *failure;
        return false;
    }
    // Transactions found before this line belong to the old account, so callers look them up again
    // by id.
    S().account = std::move(next);
    return true;
}

void Deliver(Purchase purchase) {
    // The listener is looked up when the step runs, so one set after queueing still gets the
    // purchase. With no listener, or an answer of Later, an unfinished transaction stays
    // unfinished.
    Later([purchase = std::move(purchase)] {
        const auto& purchased = S().listener.purchased;
        if (purchased && purchased(purchase) == Processing::Complete) Store::FinishTransaction(purchase.transactionId);
    });
}

void Fail(const std::string& productId, std::string reason) {
    engine::Log("Store: purchase of " + productId + " failed: " + reason);
    Later([productId, reason = std::move(reason)] {
        if (S().listener.failed) S().listener.failed(productId, reason);
    });
}

void Cancelled(const std::string& productId) {
    Later([productId] {
        if (S().listener.cancelled) S().listener.cancelled(productId);
    });
}

void ApproveNow(const std::string& transactionId) {
    Transaction* t = TheAccount().Find(transactionId);
    // A scheduled approval can arrive after Approve has settled the payment or after the account
    // file moved. It then finds nothing pending and stops, which prevents a second delivery.
    if (!t || t->state != PaymentState::Pending) return;
    std::string error;
    if (!Commit([&](Account& a) { a.Find(transactionId)->state = PaymentState::Purchased; }, error)) {
        engine::Log("Store: the approval of " + transactionId + " could not be recorded (" + error + "); it waits");
        // The payment is still Pending in memory, so a fresh wait leads to another attempt at the
        // write.
        ScheduleApproval(transactionId);
        return;
    }
    const Transaction* approved = TheAccount().Find(transactionId);
    Deliver({approved->id, approved->productId, false});
}

void ScheduleApproval(const std::string& transactionId) {
    // The delay is read here, once: changing pendingSeconds from 3 to 10 does not move an approval
    // already scheduled.
    S().timeline.After(CurrentBehaviour().pendingSeconds, [transactionId] { ApproveNow(transactionId); });
}

void CloseSheet() {
    S().sheet.reset();
    ++S().version;
}

}  // namespace

void Store::SetAccountFile(std::filesystem::path file) {
    if (file.empty())
        S().accountFile.reset();
    else
        S().accountFile = std::move(file);
    // Forces a fresh read at the next use, even when the path is the same as before.
    S().account.reset();
}

std::filesystem::path Store::AccountFile() {
    return S().accountFile ? *S().accountFile : storage::DataFolder() / kAccountFileName;
}

void Store::SetListener(Listener listener) {
    S().listener = std::move(listener);
    // Pending payments are left out, since their approval delivers them. Setting a listener again
    // before a payment is finished queues it again, so the game can meet the same transaction id
    // twice.
    for (const Transaction& t : TheAccount().Transactions())
        if (t.state == PaymentState::Purchased && !t.finished) Deliver({t.id, t.productId, false});
}

bool Store::Listening() { return static_cast<bool>(S().listener.purchased); }

void Store::BuyProduct(std::string_view productId) {
    const std::string id(productId);
    // The open sheet stays as it is; the failure names the product just asked for.
    if (S().sheet) return Fail(id, "Another purchase is in progress");
    const Product* product = FindProduct(id);
    if (!product) return Fail(id, "This item is not for sale");
    // The sheet holds copies, so a later change to the catalogue does not reach a sheet already
    // up.
    S().sheet = Sheet{product->id, product->title, product->price};
    ++S().version;
}

void Store::FinishTransaction(std::string_view transactionId) {
    Transaction* t = TheAccount().Find(transactionId);
    // Finishing twice does nothing and writes nothing, and a payment still waiting for approval
    // cannot be finished.
    if (!t || t->finished || t->state != PaymentState::Purchased) return;
    std::string error;
    if (!Commit([&](Account& a) { a.Find(transactionId)->finished = true; }, error))
        engine::Log("Store: transaction " + std::string(transactionId) + " could not be finished (" + error +
                    "); it is delivered again at the next start");
}

void Store::RestorePurchases() {
    // The account is scanned at the next pump and the results go out at the one after. Each
    // product counts once: paid transactions for A, A and B give two deliveries, then
    // restoreFinished(2).
    Later([] {
        std::vector<std::string> products;
        for (const Transaction& t : TheAccount().Transactions()) {
            if (t.state != PaymentState::Purchased) continue;
            if (std::find(products.begin(), products.end(), t.productId) != products.end()) continue;
            products.push_back(t.productId);
            Deliver({t.id, t.productId, true});
        }
        const int count = static_cast<int>(products.size());
        // Queued after the deliveries, so the count reaches the game last.
        Later([count] {
            if (S().listener.restoreFinished) S().listener.restoreFinished(count);
        });
    });
}

const std::vector<Transaction>& Store::Payments() { return TheAccount().Transactions(); }

void Store::SetClock(Clock clock) { S().timeline.SetClock(std::move(clock)); }

void Store::Pump() {
    Service& s = S();
    // Steps may queue more steps; those wait for the next pump, as a real service answers later.
    std::vector<std::function<void()>> steps;
    steps.swap(s.due);
    for (auto& step : steps) step();
    // Approvals come after the queued steps, and their deliveries wait for the next pump. Even
    // with pendingSeconds at 0 the game hears `pending` before `purchased`.
    s.timeline.Pump();
}

void Store::Shutdown() {
    Service& s = S();
    // The dropped approvals are not lost: their payments are still Pending in the file, and
    // TheAccount schedules them again when it next reads it.
    s.timeline.Clear();
    s.due.clear();
    s.listener = {};
    s.sheet.reset();
    s.account.reset();
    ++s.version;
}

const Sheet* PurchaseSheet::Current() { return S().sheet ? &*S().sheet : nullptr; }

bool PurchaseSheet::Buy() {
    if (!S().sheet) return false;
    // Copied first, because CloseSheet destroys the sheet that holds it.
    const std::string productId = S().sheet->productId;
    CloseSheet();
    // A product the account owns is not paid again: the store hands over the payment it has.
    for (const Transaction& t : TheAccount().Transactions()) {
        // Checked before the configured outcome, so an owned product is delivered even when that
        // outcome is Failed or Cancelled.
        if (t.productId == productId && t.state == PaymentState::Purchased) {
            Deliver({t.id, t.productId, true});
            return true;
        }
    }
    const Behaviour& behaviour = CurrentBehaviour();
    switch (behaviour.outcome) {
        case Outcome::Cancelled: Cancelled(productId); return true;
        case Outcome::Failed: Fail(productId, behaviour.failReason); return true;
        case Outcome::Purchased:
        case Outcome::Pending: break;
    }
    const bool pending = behaviour.outcome == Outcome::Pending;
    std::string transactionId, error;
    if (!Commit(
            [&](Account& a) {
                // The id is copied out because `a` is Commit's working copy and does not outlive
                // it.
                transactionId = a.Open(productId, pending ? PaymentState::Pending : PaymentState::Purchased).id;
            },
            error)) {
        Fail(productId, "The payment could not be recorded (" + error + ")");
        return true;
    }
    engine::Log("Store: " + productId + (pending ? " waits for approval as " : " paid as ") + transactionId);
    if (!pending) {
        Deliver({transactionId, productId, false});
        return true;
    }
    ScheduleApproval(transactionId);
    Later([productId] {
        if (S().listener.pending) S().listener.pending(productId);
    });
    return true;
}

bool PurchaseSheet::Cancel() {
    if (!S().sheet) return false;
    const std::string productId = S().sheet->productId;
    CloseSheet();
    Cancelled(productId);
    return true;
}

bool PurchaseSheet::Approve(std::string_view productId) {
    for (const Transaction& t : TheAccount().Transactions()) {
        if (t.state == PaymentState::Pending && t.productId == productId) {
            // The id is copied because ApproveNow may replace the account that `t` points into;
            // returning straight away keeps the loop off the old list.
            ApproveNow(std::string(t.id));
            return true;
        }
    }
    return false;
}

unsigned PurchaseSheet::Version() { return S().version; }

}  // namespace store

/*
 * Connects the store's reports to the offers on screen. Delivered looks a transaction up in the
 * saved ledger, then finishes it, grants it through a matching offer, or parks it in waiting_ and
 * answers Later. GrantWaiting takes the parked purchases of one product and finishes each
 * explicitly, as it has no store callback to answer. Both routes end in Grant, which does not look
 * at the ledger itself, so its callers must check first.
 */
#include "flow/purchases.h"

#include <algorithm>

#include "core/save_data.h"
#include "core/save_load.h"
#include "flow/game_manager.h"
#include "flow/paid_unlock.h"
#include "engine/log.h"

namespace flow {

namespace {
bool Granted(const std::string& transactionId) {
    const auto& ledger = core::SaveData::Instance().grantedPurchases;
    return std::find(ledger.begin(), ledger.end(), transactionId) != ledger.end();
}
}  // namespace

Purchases& Purchases::Instance() {
    static Purchases purchases;
    return purchases;
}

void Purchases::Connect() {
    // Offer, Buy and Restore all come through here, so a listener already in place is kept. The
    // callbacks may capture this because the one instance is a static.
    if (store::Store::Listening()) return;
    store::Listener listener;
    listener.purchased = [this](const store::Purchase& p) { return Delivered(p); };
    listener.pending = [this](const std::string& productId) {
        const PaidUnlock* offer = OfferOf(productId);
        Tell(productId, "Waiting for approval. " + (offer ? offer->title : std::string("It")) +
                            " unlocks as soon as the payment is approved.");
    };
    listener.cancelled = [this](const std::string& productId) {
        Tell(productId, "Purchase cancelled. Nothing was charged and nothing changed.");
    };
    listener.failed = [this](const std::string& productId, const std::string& reason) {
        Tell(productId, "Purchase failed: " + reason + ". Nothing was charged and nothing changed.");
    };
    listener.restoreFinished = [this](int restored) {
        // The callback is taken out before it runs, so it is called once and may itself start
        // another restore.
        if (auto done = std::exchange(restoreDone_, {})) done(restored);
    };
    store::Store::SetListener(std::move(listener));
}

void Purchases::Offer(PaidUnlock& offer) {
    // Listed before connecting, so a purchase reported from then on can find this offer.
    offers_.emplace_back(&offer);
    Connect();
}

void Purchases::Withdraw(const PaidUnlock& offer) {
    // Also sweeps out handles whose offer no longer exists.
    std::erase_if(offers_, [&](const engine::Handle<PaidUnlock>& o) { return !o || o.get() == &offer; });
}

void Purchases::Buy(const PaidUnlock& offer) {
    Connect();
    store::Store::BuyProduct(offer.productId);
}

void Purchases::Restore(std::function<void(int)> done) {
    Connect();
    // Stored before the request, in case the store answers during the call. A second restore
    // replaces a callback still waiting.
    restoreDone_ = std::move(done);
    store::Store::RestorePurchases();
}

PaidUnlock* Purchases::OfferOf(const std::string& productId) const {
    for (const auto& offer : offers_)
        if (offer && offer->productId == productId) return offer.get();
    return nullptr;
}

void Purchases::Tell(const std::string& productId, const std::string& text) const {
    if (PaidUnlock* offer = OfferOf(productId)) offer->Say(text);
}

store::Processing Purchases::Delivered(const store::Purchase& purchase) {
    // A purchase can arrive before a screen has loaded the save, and the ledger lookup needs it.
    GameManager::LoadSaveOnce();
    if (Granted(purchase.transactionId)) {
        engine::Log("Purchase " + purchase.transactionId + " was granted before; finished");
        if (const PaidUnlock* offer = OfferOf(purchase.productId); offer && purchase.restored)
            Tell(purchase.productId, "You already own " + offer->title + ". Nothing was charged.");
        return store::Processing::Complete;
    }
    PaidUnlock* offer = OfferOf(purchase.productId);
    if (!offer) {
        // The same unfinished transaction can be delivered again, so it is parked once per
        // transaction id.
        const bool known = std::any_of(waiting_.begin(), waiting_.end(), [&](const store::Purchase& w) {
            return w.transactionId == purchase.transactionId;
        });
        if (!known) waiting_.push_back(purchase);
        engine::Log("Purchase " + purchase.transactionId + " of " + purchase.productId +
                    " waits for a screen that sells it");
        return store::Processing::Later;
    }
    Grant(*offer, purchase);
    return store::Processing::Complete;
}

void Purchases::GrantWaiting(PaidUnlock& offer) {
    std::vector<store::Purchase> mine;
    // Matching purchases move to a local list first, so a delivery during a grant cannot disturb
    // the loop below.
    std::erase_if(waiting_, [&](const store::Purchase& w) {
        if (w.productId != offer.productId) return false;
        mine.push_back(w);
        return true;
    });
    for (const store::Purchase& purchase : mine) {
        GameManager::LoadSaveOnce();
        // The transaction may have been granted through a second delivery since it was parked; it
        // is then only finished.
        if (!Granted(purchase.transactionId)) Grant(offer, purchase);
        store::Store::FinishTransaction(purchase.transactionId);
    }
}

void Purchases::Grant(PaidUnlock& offer, const store::Purchase& purchase) {
    {
        // The mark, the unlock and the save stay inside this block. Moving one out could let a
        // save hold the unlock without its mark, or the mark without the unlock.
        core::SaveAsOne oneWrite;
        core::SaveData::Instance().grantedPurchases.push_back(purchase.transactionId);
        offer.onPurchased.Fire();
        core::Tarn_SaveLoad::SaveProgress();
    }
    engine::Log("Purchase granted: " + purchase.productId + " (" + purchase.transactionId + ")" +
                (purchase.restored ? ", restored" : ""));
    // A purchase shows itself through the screen's unlock; a restore says what came back.
    if (purchase.restored) offer.Say(offer.title + " is restored.");
}

}  // namespace flow

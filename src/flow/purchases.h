// The game's side of the store: it hears every purchase the store reports and grants each exactly once.
// A purchase is granted by the paid unlock on screen that sells its product: the transaction is marked in
// the save record and the unlock runs, both in one write, and only then is the transaction finished, so a
// kill at any moment leaves either nothing granted (the store delivers it again at the next start) or
// the unlock with its mark (delivered again, it is only finished). A purchase whose offer is not on screen
// waits until a screen that sells it starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "standins/store/store.h"

namespace flow {

class PaidUnlock;

class Purchases {
public:
    static Purchases& Instance();

    void Offer(PaidUnlock& offer);
    void Withdraw(const PaidUnlock& offer);
    void Buy(const PaidUnlock& offer);
    // `done` hears how many purchases the store delivered again.
    void Restore(std::function<void(int restored)> done);
    // Grants the purchases of the offer's product that came while no screen sold it.
    void GrantWaiting(PaidUnlock& offer);

private:
    void Connect();
    store::Processing Delivered(const store::Purchase& purchase);
    void Grant(PaidUnlock& offer, const store::Purchase& purchase);
    PaidUnlock* OfferOf(const std::string& productId) const;
    void Tell(const std::string& productId, const std::string& text) const;

    std::vector<engine::Handle<PaidUnlock>> offers_;
    std::vector<store::Purchase> waiting_;
    std::function<void(int)> restoreDone_;
};

}  // namespace flow

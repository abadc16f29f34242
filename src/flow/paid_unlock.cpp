#include "flow/paid_unlock.h"

#include "flow/purchases.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "standins/store/product.h"

namespace flow {

STYLEDUEL_COMPONENT(PaidUnlock) {
    t.Field("productId", &PaidUnlock::productId);
    t.Field("title", &PaidUnlock::title);
    t.Field("priceText", &PaidUnlock::priceText);
    t.Field("priceLabel", &PaidUnlock::priceLabel);
    t.Field("messagePanel", &PaidUnlock::messagePanel);
    t.Field("message", &PaidUnlock::message);
    t.Field("onPurchased", &PaidUnlock::onPurchased);
    t.Method("Buy", &PaidUnlock::Buy);
    t.Method("GrantWaiting", &PaidUnlock::GrantWaiting);
}

void PaidUnlock::Start() {
    // The game's catalogue as the store is configured with it: identifier, title and price text.
    store::AddProduct({productId, title, priceText});
    if (priceLabel) priceLabel->SetText(priceText);
    Purchases::Instance().Offer(*this);
    // After every Start of this frame, so the screen has loaded the save and built its lists.
    CallLaterRealtime("GrantWaiting", 0);
}

void PaidUnlock::OnDestroy() { Purchases::Instance().Withdraw(*this); }

void PaidUnlock::Buy() { Purchases::Instance().Buy(*this); }

void PaidUnlock::GrantWaiting() { Purchases::Instance().GrantWaiting(*this); }

void PaidUnlock::Say(const std::string& text) {
    if (message) message->SetText(text);
    if (messagePanel) messagePanel->SetShown(true);
}

}  // namespace flow

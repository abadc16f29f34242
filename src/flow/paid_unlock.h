// An unlock the player pays money for, as the scene offers it: a store product (identifier, title and
// the price text the store shows), a Buy operation for the scene's button, and what the scene calls when
// the store reports the purchase (onPurchased: the screen's own unlock operation). A cancelled, failed or
// waiting purchase changes nothing and says so in the scene's message panel.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/listeners.h"
#include "engine/ui/text.h"

namespace flow {

class PaidUnlock : public engine::Component {
public:
    std::string productId;
    std::string title;      // "Unlock everything", as the purchase sheet names it
    std::string priceText;  // the price as the store shows it, "$4.99"
    engine::Handle<ui::Text> priceLabel;  // shows priceText when set
    engine::Handle<engine::SceneObject> messagePanel;  // shown with each message
    engine::Handle<ui::Text> message;
    engine::Listeners onPurchased;

    void Start() override;
    void OnDestroy() override;
    // Bound to the scene's buy button: the store's purchase sheet comes up.
    void Buy();
    // Purchases delivered before this offer was on screen are granted once the screen has started.
    void GrantWaiting();

    // Shows the text in the message panel.
    void Say(const std::string& text);
};

}  // namespace flow

#include "app/back_key.h"

#include "engine/app.h"
#include "standins/adsandbox/stage.h"
#include "standins/store/store.h"

namespace app {

void PressBack() {
    if (const adsandbox::Presentation* ad = adsandbox::Stage::Current()) {
        if (ad->closable) adsandbox::Stage::Close();
        return;
    }
    // The store's sheet is the phone's own: back cancels the purchase.
    if (store::PurchaseSheet::Cancel()) return;
    engine::App::NotifyBack();
}

}  // namespace app

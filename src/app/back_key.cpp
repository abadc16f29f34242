#include "app/back_key.h"

#include "engine/app.h"
#include "standins/adsandbox/stage.h"

namespace app {

void PressBack() {
    if (const adsandbox::Presentation* ad = adsandbox::Stage::Current()) {
        if (ad->closable) adsandbox::Stage::Close();
        return;
    }
    engine::App::NotifyBack();
}

}  // namespace app

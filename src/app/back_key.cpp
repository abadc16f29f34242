#include "app/back_key.h"

#include "platform/adsandbox/stage.h"
#include "platform/engine/app.h"

void PressBack() {
    if (const adsandbox::Presentation* ad = adsandbox::Stage::Current()) {
        if (ad->closable) adsandbox::Stage::Close();
        return;
    }
    engine::App::NotifyBack();
}

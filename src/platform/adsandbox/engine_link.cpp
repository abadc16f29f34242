// The ad SDKs' place in the frame loop.
#include "platform/adsandbox/engine_link.h"

#include "platform/adsandbox/ad_screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/korvo/mobile_ads.h"
#include "platform/zephra/advertisement.h"

namespace adsandbox {
namespace {

void PumpNetworks() {
    korvo::MobileAds::Pump();
    zephra::Advertisement::Pump();
    AdScreen::Sync();
}

// Outside services deliver before the frame's updates, after pointer input.
const engine::SystemRegistrar adNetworks{engine::Phase::Input, 50, &PumpNetworks};
const bool linked = (LinkToEngineClock(), true);

}  // namespace

void LinkToEngineClock() {
    korvo::MobileAds::SetClock(&engine::Time::realSeconds);
    zephra::Advertisement::SetClock(&engine::Time::realSeconds);
}

void ShutDownNetworks() {
    korvo::MobileAds::Shutdown();
    zephra::Advertisement::Shutdown();
}

}  // namespace adsandbox

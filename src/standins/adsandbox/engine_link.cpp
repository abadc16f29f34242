// The ad SDKs' place in the frame loop.
#include "standins/adsandbox/engine_link.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "standins/adsandbox/ad_screen.h"
#include "standins/korvo/mobile_ads.h"
#include "standins/zephra/advertisement.h"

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

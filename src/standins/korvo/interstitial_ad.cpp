// Korvo interstitial over the shared full-screen core.
#include "standins/korvo/interstitial_ad.h"

#include "standins/korvo/detail/fullscreen_core.h"

namespace korvo {

// Forwards an interstitial's calls to a full-screen core created with the interstitial format, and
// exposes that core's events under public names. The header declares core_ before the event
// references, so the core exists when they bind to its members; keep that order.
InterstitialAd::InterstitialAd(std::string adUnitId)
    : core_(std::make_shared<detail::FullScreenCore>(adsandbox::Format::Interstitial, std::move(adUnitId))),
      OnAdLoaded(core_->events.loaded),
      OnAdFailedToLoad(core_->events.failedToLoad),
      OnAdOpening(core_->events.presented),
      OnAdClosed(core_->events.dismissed),
      OnAdFailedToShow(core_->events.failedToShow) {}

// Ends the core explicitly, because another holder of the shared pointer could keep it alive.
InterstitialAd::~InterstitialAd() { core_->Destroy(); }

void InterstitialAd::LoadAd(const AdRequest& request) { core_->Load(request); }
bool InterstitialAd::IsLoaded() const { return core_->IsLoaded(); }
void InterstitialAd::Show() { core_->Show(); }
void InterstitialAd::Destroy() { core_->Destroy(); }
const std::string& InterstitialAd::AdUnitId() const { return core_->UnitId(); }

}  // namespace korvo

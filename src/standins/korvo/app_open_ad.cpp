// Korvo app-open ad over the shared full-screen core.
#include "standins/korvo/app_open_ad.h"

#include "standins/korvo/detail/fullscreen_core.h"

namespace korvo {

AppOpenAd::AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
    : core_(std::make_shared<detail::FullScreenCore>(adsandbox::Format::AppOpen, std::move(adUnitId))),
      orientation_(orientation),
      OnAdDidDismissFullScreenContent(core_->events.dismissed),
      OnAdFailedToPresentFullScreenContent(core_->events.failedToShow),
      OnAdDidPresentFullScreenContent(core_->events.presented),
      OnAdDidRecordImpression(core_->events.impression),
      OnPaidEvent(core_->events.paid) {}

void AppOpenAd::Load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback) {
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(std::move(adUnitId), orientation));
    // The pending load holds the ad until it is handed over; the app keeps it from then on.
    ad->core_->Load(request, [ad, callback = std::move(callback)](const LoadAdError* error) {
        if (!callback) return;
        if (error)
            callback(nullptr, error);
        else
            callback(ad, nullptr);
    });
}

AppOpenAd::~AppOpenAd() { core_->Destroy(); }

void AppOpenAd::Show() { core_->Show(); }
void AppOpenAd::Destroy() { core_->Destroy(); }
const std::string& AppOpenAd::AdUnitId() const { return core_->UnitId(); }

}  // namespace korvo

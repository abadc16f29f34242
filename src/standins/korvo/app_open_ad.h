// A Korvo app-open ad: loaded through a static call that hands back the ad or an error, then shown once over
// the app with full-screen notifications.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"
#include "standins/korvo/event.h"

namespace korvo {

namespace detail {
class FullScreenCore;
}

enum class ScreenOrientation { Portrait, Landscape };

class AppOpenAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const LoadAdError* error)>;

    static void Load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback);

    ~AppOpenAd();
    AppOpenAd(const AppOpenAd&) = delete;
    AppOpenAd& operator=(const AppOpenAd&) = delete;

    void Show();
    void Destroy();
    const std::string& AdUnitId() const;
    ScreenOrientation Orientation() const { return orientation_; }

private:
    AppOpenAd(std::string adUnitId, ScreenOrientation orientation);

    std::shared_ptr<detail::FullScreenCore> core_;
    ScreenOrientation orientation_;

public:
    Event<>& OnAdDidDismissFullScreenContent;
    Event<const AdError&>& OnAdFailedToPresentFullScreenContent;
    Event<>& OnAdDidPresentFullScreenContent;
    Event<>& OnAdDidRecordImpression;
    Event<const AdValue&>& OnPaidEvent;
};

}  // namespace korvo

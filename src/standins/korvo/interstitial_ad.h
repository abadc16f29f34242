// A Korvo interstitial: created for one unit, loaded with a request, shown once per load, closed by the viewer.
#pragma once

#include <memory>
#include <string>

#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"
#include "standins/korvo/event.h"

namespace korvo {

namespace detail {
class FullScreenCore;
}

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    // Frees the ad: nothing more is notified, and an ad on screen leaves it.
    void Destroy();
    const std::string& AdUnitId() const;

private:
    std::shared_ptr<detail::FullScreenCore> core_;

public:
    Event<>& OnAdLoaded;
    Event<const LoadAdError&>& OnAdFailedToLoad;
    Event<>& OnAdOpening;
    Event<>& OnAdClosed;
    Event<const AdError&>& OnAdFailedToShow;
};

}  // namespace korvo

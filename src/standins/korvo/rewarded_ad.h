// A Korvo rewarded ad: one object per unit, loaded again in place after each show. The reward is reported
// when the viewer has watched the video to its end; closing it earlier earns nothing.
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

class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    const std::string& AdUnitId() const;
    Reward GetRewardItem() const;

private:
    std::shared_ptr<detail::FullScreenCore> core_;

public:
    Event<>& OnAdLoaded;
    Event<const LoadAdError&>& OnAdFailedToLoad;
    Event<>& OnAdOpening;
    Event<const Reward&>& OnUserEarnedReward;
    Event<>& OnAdClosed;
    Event<const AdError&>& OnAdFailedToShow;
};

}  // namespace korvo

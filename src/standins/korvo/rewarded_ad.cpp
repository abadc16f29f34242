// Korvo rewarded ad over the shared full-screen core.
#include "standins/korvo/rewarded_ad.h"

#include "standins/korvo/detail/fullscreen_core.h"

namespace korvo {

// Forwards a rewarded ad's calls to a full-screen core created with the rewarded format, and
// exposes its events, including the earned reward. The event references point into the core, so
// core_ must stay declared before them.
RewardedAd::RewardedAd(std::string adUnitId)
    : core_(std::make_shared<detail::FullScreenCore>(adsandbox::Format::Rewarded, std::move(adUnitId))),
      OnAdLoaded(core_->events.loaded),
      OnAdFailedToLoad(core_->events.failedToLoad),
      OnAdOpening(core_->events.presented),
      OnUserEarnedReward(core_->events.rewardEarned),
      OnAdClosed(core_->events.dismissed),
      OnAdFailedToShow(core_->events.failedToShow) {}

RewardedAd::~RewardedAd() { core_->Destroy(); }

void RewardedAd::LoadAd(const AdRequest& request) { core_->Load(request); }
bool RewardedAd::IsLoaded() const { return core_->IsLoaded(); }
void RewardedAd::Show() { core_->Show(); }
void RewardedAd::Destroy() { core_->Destroy(); }
const std::string& RewardedAd::AdUnitId() const { return core_->UnitId(); }
// A fixed reward of one, which does not depend on whether an ad is loaded or was watched.
Reward RewardedAd::GetRewardItem() const { return Reward{"reward", 1}; }

}  // namespace korvo

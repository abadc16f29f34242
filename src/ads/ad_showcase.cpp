// The showcase screen's ad buttons and reward counter.
#include "ads/ad_showcase.h"

#include <string>

#include "ads/log_events.h"
#include "ads/my_ads_manager.h"
#include "ads/tarn_ads_manager.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace ads {

// Sends the video button to the ads manager and keeps the count of finished videos on the label.
// While enabled, the component listens to the manager's completion event, and each completion
// raises the count and rewrites the text. The manager can be absent, so it is checked before each
// use.
STYLEDUEL_COMPONENT(AdShowcase) {
    t.Field("rewardsLabel", &AdShowcase::rewardsLabel);
    t.Field("noVideoPanel", &AdShowcase::noVideoPanel);
    t.Field("rewardsReceived", &AdShowcase::rewardsReceived);
    t.Method("WatchVideoBtn", &AdShowcase::WatchVideoBtn);
    t.Method("InterstitialBtn", &AdShowcase::InterstitialBtn);
    t.Method("OnRewardedVideoComplete", &AdShowcase::OnRewardedVideoComplete);
}

void AdShowcase::Start() { LogEvents::Instance().EventStarted("Showcase:Started", "Showcase:Started", "Started"); }

void AdShowcase::OnEnabled() {
    // The subscription is filed under this component's pointer, which is the key OnDisabled uses
    // to remove it.
    if (MyAdsManager* manager = MyAdsManager::Instance())
        manager->onRewardedVideoAdCompletedEvent.Subscribe(this, [this] { OnRewardedVideoComplete(); });
    ShowRewards();
}

void AdShowcase::OnDisabled() {
    if (MyAdsManager* manager = MyAdsManager::Instance()) manager->onRewardedVideoAdCompletedEvent.Unsubscribe(this);
}

void AdShowcase::WatchVideoBtn() {
    MyAdsManager* manager = MyAdsManager::Instance();
    // Only the Korvo video is tested here, but ShowRewardedVideos goes by priority, so a loaded
    // Zephra video may play instead.
    if (manager && manager->IsKorvoRewardedAvailable())
        manager->ShowRewardedVideos();
    else if (noVideoPanel)
        noVideoPanel->SetShown(true);
}

void AdShowcase::InterstitialBtn() { Tarn_AdsManager::ShowInterstitial(0, "Showcase"); }

void AdShowcase::OnRewardedVideoComplete() {
    ++rewardsReceived;
    ShowRewards();
}

void AdShowcase::ShowRewards() {
    if (rewardsLabel) rewardsLabel->SetText("Rewards: " + std::to_string(rewardsReceived));
}

}  // namespace ads

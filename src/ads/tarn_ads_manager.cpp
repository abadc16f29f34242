// Forwarding of screen placements to the ads manager.
#include "ads/tarn_ads_manager.h"

#include "ads/my_ads_manager.h"
#include "core/save_data.h"
#include "engine/log.h"

namespace ads {

namespace {
// Looks the ads manager up afresh on each call and drops the placement arguments, which is why
// they are unnamed. The ads-off flag is read at call time and blocks interstitials and banners,
// while rewarded videos and hiding skip that check.
MyAdsManager* Manager() {
    MyAdsManager* manager = MyAdsManager::Instance();
    if (!manager) engine::Log("MyAdsManager Instance Not Found !");
    return manager;
}
bool AdsRemoved() { return core::SaveData::Instance().RemoveAds; }
}  // namespace

void Tarn_AdsManager::ShowInterstitial(std::int32_t, std::string_view) {
    // The lookup comes before the flag test, so an absent manager is logged even with ads off.
    MyAdsManager* manager = Manager();
    if (manager && !AdsRemoved()) manager->ShowInterstitialAds();
}

void Tarn_AdsManager::ShowRewardedVideo(std::int32_t, std::string_view) {
    if (MyAdsManager* manager = Manager()) manager->ShowRewardedVideos();
}

void Tarn_AdsManager::ShowBanner(std::int32_t, std::string_view, korvo::AdPosition) {
    MyAdsManager* manager = Manager();
    if (manager && !AdsRemoved()) manager->ShowBanner();
}

void Tarn_AdsManager::HideBanner() {
    if (MyAdsManager* manager = Manager()) manager->HideBanner();
}

void Tarn_AdsManager::RemoveAdvertisements() {
    if (MyAdsManager* manager = Manager()) manager->HideBanner();
}

}  // namespace ads

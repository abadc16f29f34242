// The ad placement facade screens call for interstitials and banners: it finds the ads manager, applies the
// player's ads-off setting and forwards, or logs "MyAdsManager Instance Not Found !" when there is none.
// sequenceID and SceneName tell the caller's placements apart for the reader; they change nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "standins/korvo/banner_view.h"

namespace ads {

class Tarn_AdsManager {
public:
    Tarn_AdsManager() = delete;

    static void ShowInterstitial(std::int32_t sequenceID, std::string_view SceneName);
    // Rewarded videos are shown whatever the ads-off setting says: the player asked for them.
    static void ShowRewardedVideo(std::int32_t sequenceID, std::string_view SceneName);
    static void ShowBanner(std::int32_t sequenceID, std::string_view SceneName, korvo::AdPosition position);
    static void HideBanner();
    // Hides the banner; the caller sets and saves the ads-off flag itself.
    static void RemoveAdvertisements();
};

}  // namespace ads

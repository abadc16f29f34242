// The ad mediation manager: the one long-lived component that owns both ad networks. It starts them, keeps
// the unit identifiers and banner positions, tracks which ad of which format is loaded, picks the network
// that serves each interstitial and rewarded request, mutes the game around full-screen ads and hands
// finished rewarded videos to the screens, on the main thread. Its delayed calls run in real time, so a
// screen that holds the game at time scale 0 (a level's result panel) still gets its reward.
//
// Screens reach it through Tarn_AdsManager for interstitials and banners, and through Instance() for
// rewarded videos: test IsKorvoRewardedAvailable(), call ShowRewardedVideos(), and subscribe to
// onRewardedVideoAdCompletedEvent while enabled.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/rewarded_event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/listeners.h"
#include "engine/registry.h"
#include "standins/korvo/app_open_ad.h"
#include "standins/korvo/banner_view.h"
#include "standins/korvo/interstitial_ad.h"
#include "standins/korvo/mobile_ads.h"
#include "standins/korvo/native_ad.h"
#include "standins/korvo/rewarded_ad.h"
#include "standins/zephra/advertisement.h"
#include "standins/zephra/listeners.h"

namespace engine {
class SceneObject;
}

namespace ads {

enum class AdsType : std::int32_t { TestAds, LiveAds };
constexpr std::array<std::string_view, 2> EnumNames(AdsType) { return {"TestAds", "LiveAds"}; }

enum class AdPriority : std::int32_t { Korvo, Zephra };
constexpr std::array<std::string_view, 2> EnumNames(AdPriority) { return {"Korvo", "Zephra"}; }

class MyAdsManager : public engine::Component,
                     public zephra::InitializationListener,
                     public zephra::LoadListener,
                     public zephra::ShowListener {
public:
    using actionRewardedCompleted = std::function<void()>;
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;

    // Raised when a rewarded video grants its reward and no one-shot action is pending.
    RewardedCompletedEvent onRewardedVideoAdCompletedEvent;

    // Scene settings.
    engine::Handle<engine::SceneObject> AD_Panel;  // the "advertisement" notice around app-open ads
    AdsType adsType = AdsType::TestAds;
    AdPriority adPriority = AdPriority::Korvo;
    korvo::AdPosition KorvoBannerPosition = korvo::AdPosition::Top;
    std::string KorvoAppId;
    std::string KorvoBannerId;
    std::string KorvoInterstitialID;
    std::string KorvoRVId;
    std::string KorvoNativeId;
    std::string KorvoAppOpenId;
    zephra::BannerPosition ZephraBannerPosition = zephra::BannerPosition::TOP_CENTER;
    std::string ZephraGameId = "12345";
    std::string ZephraBannerId = "banner";
    std::string ZephraInterstitialId = "video";
    std::string ZephraRewardedId = "rewardedVideo";
    bool isDebugLog = false;
    // Seconds a full-screen show may take to come up before the game stops waiting for it.
    float showStartTimeout = 5;

    // The last loaded native ad, laid out by NativeAdHandler.
    std::shared_ptr<korvo::NativeAd> korvoNativeAd;

    // Listener lists the scene binds to the handlers below (see the scene's ads manager object).
    engine::Listeners OnBannerAdLoadEvent;
    engine::Listeners OnBannerAdFailToLoadEvent;
    engine::Listeners OnInterstitialLoadedEvent;
    engine::Listeners OnInterstitialClosedEvent;
    engine::Listeners OnRewardedLoadedEvent;
    engine::Listeners OnUserEarnedRewardEvent;
    engine::Listeners OnRewardedClosedEvent;

    // The live manager: the recorded one, or the first found in the loaded scenes (then kept across loads).
    static MyAdsManager* Instance();
    // The wall clock that ages app-open ads (tests and the driver move it).
    static void SetUtcClock(UtcClock clock);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up and initialisation.
    void InitializeZephraAds();
    void HandleInitCompleteAction(const korvo::InitializationStatus& status);
    void AdsInitialization();
    void OnInitializationComplete() override;
    void OnInitializationFailed(zephra::InitializationError error, const std::string& message) override;
    void SetCustomAdIds();
    korvo::AdRequest CreateAdRequest() const;

    // Korvo interstitial.
    void RequestKorvoInterstitialAd();
    void OnInterstitialLoaded();
    void OnInterstitialClosed();
    bool IsKorvoInterstitialAvailable() const { return isKorvoInterstitialAvailable; }
    void ShowKorvoInterstitial();

    // Korvo rewarded.
    void InitializeKorvoRewardedAd();
    void RequestKorvoRewardedAd();
    void OnRewardedLoaded();
    void OnRewardEarned();
    void OnRewardClosed();
    bool IsKorvoRewardedAvailable() const { return isKorvoRewardedAvailable; }
    void ShowKorvoRewarded();

    // Zephra full-screen.
    void LoadZephraInterstitial();
    void LoadZephraRewarded();
    bool IsZephraInterstitialAvailable() const { return isZephraInterstitialAvailable; }
    bool IsZephraRewardedAvailable() const { return isZephraRewardedAvailable; }
    void ShowZephraInterstitial();
    void ShowZephraRewarded();
    void OnZephraAdsAdLoaded(const std::string& placementId) override;
    void OnZephraAdsFailedToLoad(const std::string& placementId, zephra::LoadError error,
                                 const std::string& message) override;
    void OnZephraAdsShowFailure(const std::string& placementId, zephra::ShowError error,
                                const std::string& message) override;
    void OnZephraAdsShowStart(const std::string& placementId) override;
    void OnZephraAdsShowClick(const std::string& placementId) override;
    void OnZephraAdsShowComplete(const std::string& placementId, zephra::ShowCompletionState state) override;

    // Mediated entry points.
    bool IsInterstitialAvailable() const { return isKorvoInterstitialAvailable || isZephraInterstitialAvailable; }
    bool IsRewardedAvailable() const { return isKorvoRewardedAvailable || isZephraRewardedAvailable; }
    void ShowInterstitialAds();
    void ShowRewardedVideos();
    void ShowRewardedVideos(actionRewardedCompleted action);
    void GiveReward();
    void SetAppOpenBool();
    // A full-screen show that was asked for has not come up in time.
    void OnShowNeverStarted();

    // Banners.
    void RequestKorvoBanner();
    void OnKorvoBannerAdLoaded();
    void OnKorvoBannerAdFailToLoad();
    bool IsKorvoBannerAvailable() const { return isKorvoBannerLoaded; }
    void ShowKorvoBanner();
    void HideKorvoBanner();
    void DestroyKorvoBannerAd();
    void ShowBanner();
    void HideBanner();
    void LoadZephraBanner();
    void ShowZephraBanner();
    void HideZephraBanner();
    bool IsZephraBannerAvailable() const;

    // Native.
    void RequestKorvoNativeAd();
    void HandleOnNativeAdLoaded(const korvo::NativeAdEventArgs& args);
    void HandleOnNativeAdClosed();
    bool IsNativeAvailable() const { return isNativeLoaded; }

    // App-open.
    bool IsAdAvailable() const;
    void LoadKorvoAppOpenAd();
    void ShowKorvoAppOpenAd();
    // Kept empty for scene controls bound to it; the return to the game is what shows app-open ads.
    void ShowAppOpenAd() {}
    // The app came back to the foreground: show a fresh app-open ad unless another ad is up, else fetch one.
    void OnAppForeground();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const korvo::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const korvo::AdValue& value);

    // State the screens, the driver and the tests read.
    bool IsKorvoInitialized() const { return isKorvoInitialized; }
    bool IsZephraAdShowing() const { return isZephraAdShowing; }
    bool IsShowingOtherAds() const { return isShowingOtherAds; }
    bool IsShowingAppOpenAd() const { return isShowingAppOpenAd; }
    int BannerRetryCount() const { return bannerRetryCount; }
    bool HasRewardedAction() const { return static_cast<bool>(rewardedAction); }

    static void Describe(engine::TypeBuilder<MyAdsManager>& t);

private:
    // One full-screen format as the mediation rule sees it on both networks.
    struct MediatedFormat {
        bool MyAdsManager::*zephraAvailable;
        void (MyAdsManager::*showZephra)();
        void (MyAdsManager::*loadZephra)();
        bool (MyAdsManager::*korvoReady)() const;
        void (MyAdsManager::*showKorvo)();
        void (MyAdsManager::*requestKorvo)();
    };
    // The network asked first serves the request; the other is the fallback (see ShowInterstitialAds).
    void Mediate(const MediatedFormat& format);
    bool KorvoInterstitialReady() const { return interstitialAd && isKorvoInterstitialAvailable; }
    bool KorvoRewardedReady() const { return rewardedAd && isKorvoRewardedAvailable; }

    // Which full-screen show is waiting to come up.
    enum class PendingShow { None, KorvoInterstitial, KorvoRewarded, ZephraInterstitial, ZephraRewarded, KorvoAppOpen };

    void PauseAudio();
    void RestoreAudio();
    void AwaitShowStart(PendingShow show);
    void ShowStarted();
    // While an interstitial or a rewarded video is up (asked for and not yet closed, completed or failed),
    // a new full-screen request is refused with a log line: the ad on screen keeps its pause and its reward.
    bool RefusedWhileFullScreenAdIsUp(std::string_view request) const;
    void FullScreenAdOver(PendingShow show);
    // A show failed or never came up: the game gets its sound back and the format is loaded again.
    void RecoverFromFailedShow(PendingShow show, std::string_view why);
    void ShowZephraPlacement(const std::string& placementId, bool available, void (MyAdsManager::*load)(),
                             PendingShow show);
    void ReloadZephraPlacement(const std::string& placementId);
    void HideAdPanel();
    // The held app-open ad is gone: the notice goes and a new ad is fetched.
    void DropAppOpenAd();
    std::chrono::system_clock::time_point UtcNow() const;

    static inline engine::Handle<MyAdsManager> instance;
    static inline UtcClock utcClock;

    engine::Handle<MyAdsManager> self_;
    int foregroundListener_ = 0;  // the return to the game shows an app-open ad
    std::shared_ptr<korvo::AppOpenAd> appOpenAd;
    std::unique_ptr<korvo::BannerView> bannerView;
    std::unique_ptr<korvo::InterstitialAd> interstitialAd;
    std::unique_ptr<korvo::RewardedAd> rewardedAd;
    std::unique_ptr<korvo::AdLoader> adLoader;
    korvo::Event<const korvo::NativeAdEventArgs&>::Token nativeLoadedToken_ = 0;
    korvo::Event<>::Token nativeClosedToken_ = 0;

    bool isKorvoBannerLoaded = false;
    bool isKorvoRewardedAvailable = false;
    bool isKorvoInterstitialAvailable = false;
    bool isZephraRewardedAvailable = false;
    bool isZephraInterstitialAvailable = false;
    bool isZephraAdShowing = false;
    bool isShowingAppOpenAd = false;
    bool isKorvoInitialized = false;
    bool isShowingOtherAds = true;
    actionRewardedCompleted rewardedAction;
    bool isNativeLoaded = false;
    std::chrono::system_clock::time_point loadTime{};
    std::int32_t bannerRetryCount = 0;
    PendingShow pendingShow_ = PendingShow::None;
    PendingShow onScreen_ = PendingShow::None;  // the interstitial or video asked for and not yet over
};

}  // namespace ads

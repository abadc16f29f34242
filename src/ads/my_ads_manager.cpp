// The ads manager's data, its one-instance rule, start-up, the initialisation of both networks, the feed's
// Korvo identifiers and the building of ad requests.
#include "ads/my_ads_manager.h"

#include "core/games_info.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "standins/korvo/test_ids.h"

namespace ads {

// One manager is recorded in the static instance handle, either by its own OnCreate or by a search
// through the loaded roots, and its object is kept across loads. Start then settles the Korvo
// identifiers and starts both networks. Zephra's completion leads straight to its first loads,
// while Korvo's goes through the main loop and two delayed calls. Callbacks that may outlive the
// object go through the self_ handle, and adsType decides the identifiers, the Zephra start-up
// flag and the request keyword. OnCreate has to come before Start, which does nothing on an object
// that is not the recorded one.
STYLEDUEL_COMPONENT(MyAdsManager) { MyAdsManager::Describe(t); }

// HandleInitCompleteAction passes two of these method names, AdsInitialization and
// LoadKorvoAppOpenAd, to CallLaterRealtime as text. Rename a method and its strings in both places
// together, since the compiler does not compare them.
void MyAdsManager::Describe(engine::TypeBuilder<MyAdsManager>& t) {
    t.Field("AD_Panel", &MyAdsManager::AD_Panel);
    t.Field("adsType", &MyAdsManager::adsType);
    t.Field("adPriority", &MyAdsManager::adPriority);
    t.Field("KorvoBannerPosition", &MyAdsManager::KorvoBannerPosition);
    t.Field("KorvoAppId", &MyAdsManager::KorvoAppId);
    t.Field("KorvoBannerId", &MyAdsManager::KorvoBannerId);
    t.Field("KorvoInterstitialID", &MyAdsManager::KorvoInterstitialID);
    t.Field("KorvoRVId", &MyAdsManager::KorvoRVId);
    t.Field("KorvoNativeId", &MyAdsManager::KorvoNativeId);
    t.Field("KorvoAppOpenId", &MyAdsManager::KorvoAppOpenId);
    t.Field("ZephraBannerPosition", &MyAdsManager::ZephraBannerPosition);
    t.Field("ZephraGameId", &MyAdsManager::ZephraGameId);
    t.Field("ZephraBannerId", &MyAdsManager::ZephraBannerId);
    t.Field("ZephraInterstitialId", &MyAdsManager::ZephraInterstitialId);
    t.Field("ZephraRewardedId", &MyAdsManager::ZephraRewardedId);
    t.Field("isDebugLog", &MyAdsManager::isDebugLog);
    t.Field("showStartTimeout", &MyAdsManager::showStartTimeout);
    t.Field("OnBannerAdLoadEvent", &MyAdsManager::OnBannerAdLoadEvent);
    t.Field("OnBannerAdFailToLoadEvent", &MyAdsManager::OnBannerAdFailToLoadEvent);
    t.Field("OnInterstitialLoadedEvent", &MyAdsManager::OnInterstitialLoadedEvent);
    t.Field("OnInterstitialClosedEvent", &MyAdsManager::OnInterstitialClosedEvent);
    t.Field("OnRewardedLoadedEvent", &MyAdsManager::OnRewardedLoadedEvent);
    t.Field("OnUserEarnedRewardEvent", &MyAdsManager::OnUserEarnedRewardEvent);
    t.Field("OnRewardedClosedEvent", &MyAdsManager::OnRewardedClosedEvent);
    // The run's state, for the driver's "get" and for QA.
    t.Field("isKorvoBannerLoaded", &MyAdsManager::isKorvoBannerLoaded);
    t.Field("isKorvoRewardedAvailable", &MyAdsManager::isKorvoRewardedAvailable);
    t.Field("isKorvoInterstitialAvailable", &MyAdsManager::isKorvoInterstitialAvailable);
    t.Field("isZephraRewardedAvailable", &MyAdsManager::isZephraRewardedAvailable);
    t.Field("isZephraInterstitialAvailable", &MyAdsManager::isZephraInterstitialAvailable);
    t.Field("isZephraAdShowing", &MyAdsManager::isZephraAdShowing);
    t.Field("isShowingAppOpenAd", &MyAdsManager::isShowingAppOpenAd);
    t.Field("isKorvoInitialized", &MyAdsManager::isKorvoInitialized);
    t.Field("isShowingOtherAds", &MyAdsManager::isShowingOtherAds);
    t.Field("isNativeLoaded", &MyAdsManager::isNativeLoaded);
    t.Field("bannerRetryCount", &MyAdsManager::bannerRetryCount);

    t.Method("InitializeZephraAds", &MyAdsManager::InitializeZephraAds);
    t.Method("AdsInitialization", &MyAdsManager::AdsInitialization);
    t.Method("SetCustomAdIds", &MyAdsManager::SetCustomAdIds);
    t.Method("RequestKorvoInterstitialAd", &MyAdsManager::RequestKorvoInterstitialAd);
    t.Method("OnInterstitialLoaded", &MyAdsManager::OnInterstitialLoaded);
    t.Method("OnInterstitialClosed", &MyAdsManager::OnInterstitialClosed);
    t.Method("ShowKorvoInterstitial", &MyAdsManager::ShowKorvoInterstitial);
    t.Method("InitializeKorvoRewardedAd", &MyAdsManager::InitializeKorvoRewardedAd);
    t.Method("RequestKorvoRewardedAd", &MyAdsManager::RequestKorvoRewardedAd);
    t.Method("OnRewardedLoaded", &MyAdsManager::OnRewardedLoaded);
    t.Method("OnRewardEarned", &MyAdsManager::OnRewardEarned);
    t.Method("OnRewardClosed", &MyAdsManager::OnRewardClosed);
    t.Method("ShowKorvoRewarded", &MyAdsManager::ShowKorvoRewarded);
    t.Method("LoadZephraInterstitial", &MyAdsManager::LoadZephraInterstitial);
    t.Method("LoadZephraRewarded", &MyAdsManager::LoadZephraRewarded);
    t.Method("ShowZephraInterstitial", &MyAdsManager::ShowZephraInterstitial);
    t.Method("ShowZephraRewarded", &MyAdsManager::ShowZephraRewarded);
    t.Method("ShowInterstitialAds", &MyAdsManager::ShowInterstitialAds);
    // ShowRewardedVideos has two overloads, so its address alone is ambiguous. The cast picks the
    // one without arguments; the other needs an action to run.
    t.Method("ShowRewardedVideos", static_cast<void (MyAdsManager::*)()>(&MyAdsManager::ShowRewardedVideos));
    t.Method("GiveReward", &MyAdsManager::GiveReward);
    t.Method("SetAppOpenBool", &MyAdsManager::SetAppOpenBool);
    t.Method("OnShowNeverStarted", &MyAdsManager::OnShowNeverStarted);
    t.Method("RequestKorvoBanner", &MyAdsManager::RequestKorvoBanner);
    t.Method("OnKorvoBannerAdLoaded", &MyAdsManager::OnKorvoBannerAdLoaded);
    t.Method("OnKorvoBannerAdFailToLoad", &MyAdsManager::OnKorvoBannerAdFailToLoad);
    t.Method("ShowKorvoBanner", &MyAdsManager::ShowKorvoBanner);
    t.Method("HideKorvoBanner", &MyAdsManager::HideKorvoBanner);
    t.Method("DestroyKorvoBannerAd", &MyAdsManager::DestroyKorvoBannerAd);
    t.Method("ShowBanner", &MyAdsManager::ShowBanner);
    t.Method("HideBanner", &MyAdsManager::HideBanner);
    t.Method("LoadZephraBanner", &MyAdsManager::LoadZephraBanner);
    t.Method("ShowZephraBanner", &MyAdsManager::ShowZephraBanner);
    t.Method("HideZephraBanner", &MyAdsManager::HideZephraBanner);
    t.Method("RequestKorvoNativeAd", &MyAdsManager::RequestKorvoNativeAd);
    t.Method("HandleOnNativeAdClosed", &MyAdsManager::HandleOnNativeAdClosed);
    t.Method("LoadKorvoAppOpenAd", &MyAdsManager::LoadKorvoAppOpenAd);
    t.Method("ShowKorvoAppOpenAd", &MyAdsManager::ShowKorvoAppOpenAd);
    t.Method("ShowAppOpenAd", &MyAdsManager::ShowAppOpenAd);
    t.Method("OnAppForeground", &MyAdsManager::OnAppForeground);
    t.Method("HandleAdDidDismissFullScreenContent", &MyAdsManager::HandleAdDidDismissFullScreenContent);
    t.Method("HandleAdDidPresentFullScreenContent", &MyAdsManager::HandleAdDidPresentFullScreenContent);
    t.Method("HandleAdDidRecordImpression", &MyAdsManager::HandleAdDidRecordImpression);
}

// The search runs only while the handle yields nothing, for example when a screen asks before the
// manager's OnCreate has run. It takes the first match in root order. With no manager in the
// loaded scenes the result is null, so callers test it before use.
MyAdsManager* MyAdsManager::Instance() {
    if (!instance) {
        for (const auto& root : engine::World::Get().roots()) {
            if (auto* found = root->FindComponentBelow<MyAdsManager>()) {
                instance = found;
                // The object has to be kept here as well as in OnCreate: once it is recorded, its
                // own later OnCreate finds itself in the handle and takes neither branch.
                engine::World::Get().KeepAcrossLoads(&found->sceneObject());
                break;
            }
        }
    }
    return instance.get();
}

// The clock is static, so it outlives any one manager. Passing an empty function brings the system
// clock back, because UtcNow tests it on each call.
void MyAdsManager::SetUtcClock(UtcClock clock) { utcClock = std::move(clock); }

std::chrono::system_clock::time_point MyAdsManager::UtcNow() const {
    return utcClock ? utcClock() : std::chrono::system_clock::now();
}

void MyAdsManager::OnCreate() {
    // Later callbacks copy this handle instead of capturing the raw pointer, so they can tell
    // whether the manager still exists. It is set before Start hands out the first copy.
    self_ = this;
    if (!instance) {
        instance = this;
        engine::World::Get().KeepAcrossLoads(&sceneObject());
    } else if (instance.get() != this) {
        // A later scene's copy: the manager already running keeps going unchanged.
        engine::World::Get().Destroy(&sceneObject());
    }
}

void MyAdsManager::Start() {
    // A copy that OnCreate gave up for destruction must not start the networks or add a foreground
    // listener a second time, should its Start still be called.
    if (instance.get() != this) return;
    // The test identifiers replace the scene's before either network is started. SetCustomAdIds
    // leaves a TestAds manager alone, so the feed does not overwrite them later. With LiveAds the
    // scene's values stand until the feed supplies others.
    if (adsType == AdsType::TestAds) {
        KorvoAppId = korvo::test_ids::kApp;
        KorvoBannerId = korvo::test_ids::kBanner;
        KorvoInterstitialID = korvo::test_ids::kInterstitial;
        KorvoRVId = korvo::test_ids::kRewarded;
        KorvoNativeId = korvo::test_ids::kNative;
        KorvoAppOpenId = korvo::test_ids::kAppOpen;
    }
    foregroundListener_ = engine::App::AddForegroundListener([self = self_] {
        if (MyAdsManager* manager = self.get()) manager->OnAppForeground();
    });
    InitializeZephraAds();
    korvo::MobileAds::SetPauseGameBehindFullScreenAds(true);
    // The callback comes on the SDK's own thread: it only reads the handle, never the manager itself.
    korvo::MobileAds::Initialize([self = self_](const korvo::InitializationStatus& status) {
        if (MyAdsManager* manager = self.get()) manager->HandleInitCompleteAction(status);
    });
}

void MyAdsManager::OnDestroy() {
    // Zero means no listener was added, as on a copy that left Start early, so there is nothing to
    // remove.
    if (foregroundListener_) engine::App::RemoveForegroundListener(foregroundListener_);
}

void MyAdsManager::InitializeZephraAds() {
    // The second argument is true for everything but LiveAds, so a TestAds manager passes true.
    // The manager is its own listener: the outcome comes back through OnInitializationComplete or
    // OnInitializationFailed.
    zephra::Advertisement::Initialize(ZephraGameId, adsType != AdsType::LiveAds, this);
}

void MyAdsManager::HandleInitCompleteAction(const korvo::InitializationStatus&) {
    // Any completion counts as initialised; the work happens on the main loop at the next frame.
    korvo::MainLoopExecutor::Run([self = self_] {
        // The handle is read again here because the manager may be destroyed between the posting
        // of this work and the frame that runs it.
        MyAdsManager* manager = self.get();
        if (!manager) return;
        manager->isKorvoInitialized = true;
        // The flag goes up at once but the loads are due two seconds later, so isKorvoInitialized
        // being true does not mean that an ad has been requested, let alone loaded.
        manager->CallLaterRealtime("AdsInitialization", 2);
        // The first app-open ad is fetched with the first loads, so one is ready for the first return to
        // the game; it is shown only on such a return (OnAppForeground).
        manager->CallLaterRealtime("LoadKorvoAppOpenAd", 2);
    });
}

// The app-open ad is absent from this group because HandleInitCompleteAction schedules its load as
// a separate call.
void MyAdsManager::AdsInitialization() {
    RequestKorvoInterstitialAd();
    InitializeKorvoRewardedAd();
    RequestKorvoBanner();
    RequestKorvoNativeAd();
}

// Unlike Korvo's first loads, these start without a delay, and only the two full-screen formats
// are loaded here; the Zephra banner is not part of start-up.
void MyAdsManager::OnInitializationComplete() {
    engine::Log("Zephra Initializd");
    LoadZephraInterstitial();
    LoadZephraRewarded();
}

void MyAdsManager::OnInitializationFailed(zephra::InitializationError, const std::string&) {}

// The feed counts only outside TestAds and only when it sets setAdIds; otherwise the current
// identifiers stay. All six Korvo values are then copied unchecked, so such a feed has to fill
// each one. The Zephra identifiers are not touched.
void MyAdsManager::SetCustomAdIds() {
    if (adsType == AdsType::TestAds) return;
    const core::AdsData& feed = core::GamesInfo::Instance().adsData;
    if (!feed.setAdIds) return;
    KorvoAppId = feed.KorvoAppId;
    KorvoBannerId = feed.KorvoBannerId;
    KorvoInterstitialID = feed.KorvoInterstitialID;
    KorvoRVId = feed.KorvoRVId;
    KorvoNativeId = feed.KorvoNativeId;
    KorvoAppOpenId = feed.KorvoAppOpenId;
}

// Each call builds a new request from the current adsType: TestAds adds the test keyword, LiveAds
// leaves the request without one.
korvo::AdRequest MyAdsManager::CreateAdRequest() const {
    korvo::AdRequest::Builder builder;
    if (adsType == AdsType::TestAds) builder.AddKeyword(korvo::test_ids::kKeyword);
    return builder.Build();
}

// Sound is both paused and turned down to zero, so RestoreAudio has to undo both; undoing just one
// would leave the game silent.
void MyAdsManager::PauseAudio() {
    engine::SoundOutput::SetPause(true);
    engine::SoundOutput::SetVolume(0);
}

// No earlier level is remembered: the volume becomes 1 whatever it was before. Repeated calls, or
// a call without a pause before it, therefore end in the same state.
void MyAdsManager::RestoreAudio() {
    engine::SoundOutput::SetPause(false);
    engine::SoundOutput::SetVolume(1);
}

// The notice is optional, so a scene that leaves AD_Panel unset passes through here without
// effect.
void MyAdsManager::HideAdPanel() {
    if (AD_Panel) AD_Panel->SetShown(false);
}

}  // namespace ads

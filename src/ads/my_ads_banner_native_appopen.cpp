// The ads manager's other formats: the Korvo banner with its retry budget, the Zephra banner, the Korvo
// native ad, and the Korvo app-open ad with its freshness rule and full-screen notifications.
#include "ads/my_ads_manager.h"

#include "engine/log.h"
#include "engine/object.h"

namespace ads {

// --- Korvo banner ----------------------------------------------------------------------------------

void MyAdsManager::RequestKorvoBanner() {
    // Before Korvo is initialised the call ends without a request or an event, so the caller has
    // to ask again later.
    if (!isKorvoInitialized) return;
    SetCustomAdIds();
    if (bannerView) bannerView->Destroy();
    const korvo::AdSize size = korvo::AdSize::CurrentOrientationAnchoredAdaptive(korvo::AdSize::FullWidth);
    bannerView = std::make_unique<korvo::BannerView>(KorvoBannerId, size, KorvoBannerPosition);
    // Both handlers are attached before LoadAd, so an early answer is not missed. They only fire
    // the manager's events; the loaded flag and the retry count change in OnKorvoBannerAdLoaded
    // and OnKorvoBannerAdFailToLoad.
    bannerView->OnBannerAdLoaded.Add([this] { OnBannerAdLoadEvent.Fire(); });
    bannerView->OnBannerAdLoadFailed.Add([this](const korvo::LoadAdError&) { OnBannerAdFailToLoadEvent.Fire(); });
    bannerView->LoadAd(CreateAdRequest());
}

void MyAdsManager::OnKorvoBannerAdLoaded() { isKorvoBannerLoaded = true; }

void MyAdsManager::OnKorvoBannerAdFailToLoad() {
    isKorvoBannerLoaded = false;
    ++bannerRetryCount;
    // The first and second failures bring the count to 1 and 2 and request again; the third brings
    // it to 3 and stops the retries.
    if (bannerRetryCount <= 2) RequestKorvoBanner();
}

void MyAdsManager::ShowKorvoBanner() {
    // A call before the banner has loaded is dropped, not remembered for when it arrives.
    if (bannerView && isKorvoBannerLoaded) bannerView->Show();
}

void MyAdsManager::HideKorvoBanner() {
    if (bannerView && isKorvoBannerLoaded) bannerView->Hide();
}

void MyAdsManager::ShowBanner() { ShowKorvoBanner(); }
void MyAdsManager::HideBanner() { HideKorvoBanner(); }

void MyAdsManager::DestroyKorvoBannerAd() {
    if (bannerView) bannerView->Destroy();
}

// --- Zephra banner ---------------------------------------------------------------------------------

void MyAdsManager::LoadZephraBanner() {
    zephra::Advertisement::Banner::SetPosition(ZephraBannerPosition);
    zephra::Advertisement::Banner::Load(ZephraBannerId);
}

bool MyAdsManager::IsZephraBannerAvailable() const {
    return zephra::Advertisement::IsInitialized() && zephra::Advertisement::Banner::IsLoaded();
}

void MyAdsManager::ShowZephraBanner() {
    if (IsZephraBannerAvailable()) zephra::Advertisement::Banner::Show(ZephraBannerId);
}

void MyAdsManager::HideZephraBanner() {
    if (IsZephraBannerAvailable()) zephra::Advertisement::Banner::Hide(false);
}

// --- Korvo native ----------------------------------------------------------------------------------

void MyAdsManager::RequestKorvoNativeAd() {
    SetCustomAdIds();
    // Only the flag is cleared; korvoNativeAd keeps the previous ad until the next one loads.
    isNativeLoaded = false;
    if (adLoader) {
        // The tokens saved at the last request detach the old loader first, so a replaced loader
        // can no longer report to this manager.
        adLoader->OnNativeAdLoaded.Remove(nativeLoadedToken_);
        adLoader->OnNativeAdClosed.Remove(nativeClosedToken_);
        adLoader.reset();
    }
    adLoader = korvo::AdLoader::Builder(KorvoNativeId).ForNativeAd().Build();
    nativeLoadedToken_ = adLoader->OnNativeAdLoaded.Add([this](const korvo::NativeAdEventArgs& args) {
        HandleOnNativeAdLoaded(args);
    });
    nativeClosedToken_ = adLoader->OnNativeAdClosed.Add([this] { HandleOnNativeAdClosed(); });
    adLoader->LoadAd(CreateAdRequest());
}

void MyAdsManager::HandleOnNativeAdLoaded(const korvo::NativeAdEventArgs& args) {
    isNativeLoaded = true;
    korvoNativeAd = args.nativeAd;
    if (isDebugLog) engine::Log("Native ad loaded");
}

void MyAdsManager::HandleOnNativeAdClosed() {
    RequestKorvoNativeAd();
    if (isDebugLog) engine::Log("Native ad closed");
}

// --- Korvo app-open --------------------------------------------------------------------------------

bool MyAdsManager::IsAdAvailable() const {
    if (!appOpenAd) return false;
    // The ratio of 3600 seconds makes the age a fractional number of hours: 3 h 30 min counts as
    // 3.5 and is still usable, while exactly 4 h is too old.
    const std::chrono::duration<double, std::ratio<3600>> age = UtcNow() - loadTime;
    return age.count() < 4.0;
}

void MyAdsManager::LoadKorvoAppOpenAd() {
    // A fresh ad is kept. A stale one does not stop the load and stays in place until its
    // successor arrives.
    if (IsAdAvailable()) return;
    SetCustomAdIds();
    korvo::AppOpenAd::Load(KorvoAppOpenId, korvo::ScreenOrientation::Portrait, CreateAdRequest(),
                           [self = self_](std::shared_ptr<korvo::AppOpenAd> ad, const korvo::LoadAdError* error) {
                               // The answer can come after the manager is gone, so the callback
                               // holds a handle instead of this and drops the result when the
                               // handle is empty.
                               MyAdsManager* manager = self.get();
                               if (!manager) return;
                               // A failure leaves appOpenAd and loadTime as they were and starts
                               // no retry; a later OnAppForeground without a usable ad asks again.
                               if (error) {
                                   engine::Log("Failed to load the ad. (reason: " + error->GetMessage() + ")");
                                   return;
                               }
                               manager->appOpenAd = std::move(ad);
                               // The four hours count from the ad's arrival, not from its request.
                               manager->loadTime = manager->UtcNow();
                           });
}

void MyAdsManager::ShowKorvoAppOpenAd() {
    if (!IsAdAvailable() || isShowingAppOpenAd) return;
    appOpenAd->OnAdDidDismissFullScreenContent.Add([this] { HandleAdDidDismissFullScreenContent(); });
    appOpenAd->OnAdFailedToPresentFullScreenContent.Add(
        [this](const korvo::AdError& error) { HandleAdFailedToPresentFullScreenContent(error); });
    appOpenAd->OnAdDidPresentFullScreenContent.Add([this] { HandleAdDidPresentFullScreenContent(); });
    appOpenAd->OnAdDidRecordImpression.Add([this] { HandleAdDidRecordImpression(); });
    appOpenAd->OnPaidEvent.Add([this](const korvo::AdValue& value) { HandlePaidEvent(value); });
    // Armed before Show, so a start reported from inside Show finds the timer already set and can
    // cancel it.
    AwaitShowStart(PendingShow::KorvoAppOpen);
    appOpenAd->Show();
}

void MyAdsManager::OnAppForeground() {
    // Never over another full-screen ad, nor on the return from one (its click-through or close brings the
    // game back to the foreground too): isShowingOtherAds stays set until 2 seconds after such an ad ends.
    if (isShowingAppOpenAd || isShowingOtherAds || isZephraAdShowing) return;
    // A return to the game that finds no usable ad only loads one; it can be shown on a later
    // return.
    if (!IsAdAvailable()) {
        LoadKorvoAppOpenAd();
        return;
    }
    // The panel goes up ahead of the ad and comes down through HideAdPanel when the ad is
    // presented, dismissed or dropped.
    if (AD_Panel) AD_Panel->SetShown(true);
    ShowKorvoAppOpenAd();
}

void MyAdsManager::HandleAdDidPresentFullScreenContent() {
    engine::Log("Displayed app open ad");
    ShowStarted();
    isShowingAppOpenAd = true;
    HideAdPanel();
}

void MyAdsManager::HandleAdDidDismissFullScreenContent() {
    engine::Log("Closed app open ad");
    // Released before the reload: LoadKorvoAppOpenAd returns early while a fresh ad is still held,
    // so the used one would block its successor.
    appOpenAd.reset();
    isShowingAppOpenAd = false;
    HideAdPanel();
    LoadKorvoAppOpenAd();
}

void MyAdsManager::HandleAdFailedToPresentFullScreenContent(const korvo::AdError& error) {
    engine::Log("Failed to present the ad (reason: " + error.GetMessage() + ")");
    // Stops the start timer, so that the same failure is not handled a second time as a show that
    // never came up.
    ShowStarted();
    DropAppOpenAd();
}

// Shared by the ad's own failure report and by RecoverFromFailedShow. The ad is given up even if
// it is still fresh, which lets the load below go ahead.
void MyAdsManager::DropAppOpenAd() {
    appOpenAd.reset();
    HideAdPanel();
    LoadKorvoAppOpenAd();
}

void MyAdsManager::HandleAdDidRecordImpression() { engine::Log("Recorded ad impression"); }

void MyAdsManager::HandlePaidEvent(const korvo::AdValue& value) {
    engine::Log("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
}

}  // namespace ads

// The full-screen half of the ads manager: interstitial and rewarded ads on both networks, the choice of
// network by priority, the game's sound around a show, and the reward handed to the screens.
#include "ads/my_ads_manager.h"

#include "engine/log.h"

namespace ads {

// --- Korvo interstitial ----------------------------------------------------------------------------

void MyAdsManager::RequestKorvoInterstitialAd() {
    if (!isKorvoInitialized) return;
    SetCustomAdIds();
    // Cleared before the new object is built, so ShowKorvoInterstitial cannot show an ad that has
    // not loaded yet.
    isKorvoInterstitialAvailable = false;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<korvo::InterstitialAd>(KorvoInterstitialID);
    interstitialAd->OnAdLoaded.Add([this] { OnInterstitialLoadedEvent.Fire(); });
    interstitialAd->OnAdClosed.Add([this] { OnInterstitialClosedEvent.Fire(); });
    // The opening cancels the start timer set by AwaitShowStart; a reported failure takes the same
    // recovery path as a timeout.
    interstitialAd->OnAdOpening.Add([this] { ShowStarted(); });
    interstitialAd->OnAdFailedToShow.Add([this](const korvo::AdError& error) {
        RecoverFromFailedShow(PendingShow::KorvoInterstitial, error.GetMessage());
    });
    interstitialAd->LoadAd(CreateAdRequest());
}

void MyAdsManager::OnInterstitialLoaded() { isKorvoInterstitialAvailable = true; }

void MyAdsManager::OnInterstitialClosed() {
    // Frees the full-screen slot, which would otherwise make RefusedWhileFullScreenAdIsUp turn
    // down every later request.
    FullScreenAdOver(PendingShow::KorvoInterstitial);
    isKorvoInterstitialAvailable = false;
    RequestKorvoInterstitialAd();
    RestoreAudio();
    // The method is named by text, so renaming it means changing this string as well. The delay
    // keeps OnAppForeground from putting an app-open ad over the return from this one.
    CallLaterRealtime("SetAppOpenBool", 2);
}

void MyAdsManager::ShowKorvoInterstitial() {
    // Checked before anything is changed, so a refused request leaves the flags, the sound and the
    // start timer of the running ad alone.
    if (RefusedWhileFullScreenAdIsUp("Korvo interstitial")) return;
    // Without a loaded ad this call only starts a load; it does not show the ad once it arrives.
    if (!interstitialAd || !isKorvoInterstitialAvailable) {
        RequestKorvoInterstitialAd();
        return;
    }
    isShowingOtherAds = true;
    PauseAudio();
    // Has to precede Show: armed afterwards, the timer could outlive a start that Show had already
    // reported, and a running ad would be treated as failed.
    AwaitShowStart(PendingShow::KorvoInterstitial);
    interstitialAd->Show();
    // One load is good for one show.
    isKorvoInterstitialAvailable = false;
}

// --- Korvo rewarded --------------------------------------------------------------------------------

void MyAdsManager::InitializeKorvoRewardedAd() {
    if (!isKorvoInitialized) return;
    SetCustomAdIds();
    isKorvoRewardedAvailable = false;
    // The rewarded object is built here and reused by RequestKorvoRewardedAd for later loads,
    // whereas the interstitial is rebuilt for each request.
    rewardedAd = std::make_unique<korvo::RewardedAd>(KorvoRVId);
    rewardedAd->OnAdLoaded.Add([this] { OnRewardedLoadedEvent.Fire(); });
    rewardedAd->OnAdClosed.Add([this] { OnRewardedClosedEvent.Fire(); });
    rewardedAd->OnUserEarnedReward.Add([this](const korvo::Reward&) { OnUserEarnedRewardEvent.Fire(); });
    rewardedAd->OnAdOpening.Add([this] { ShowStarted(); });
    rewardedAd->OnAdFailedToShow.Add([this](const korvo::AdError& error) {
        RecoverFromFailedShow(PendingShow::KorvoRewarded, error.GetMessage());
    });
    RequestKorvoRewardedAd();
}

void MyAdsManager::RequestKorvoRewardedAd() {
    if (!isKorvoInitialized) return;
    isKorvoRewardedAvailable = false;
    // Without an object from InitializeKorvoRewardedAd there is nothing to load into, and the call
    // only clears the flag.
    if (rewardedAd) rewardedAd->LoadAd(CreateAdRequest());
}

void MyAdsManager::OnRewardedLoaded() { isKorvoRewardedAvailable = true; }

void MyAdsManager::OnRewardEarned() {
    // Payment hangs on the earned event, not on the close, so a video closed without earning its
    // reward pays nothing.
    CallLaterRealtime("GiveReward", 0.5f);
    CallLaterRealtime("SetAppOpenBool", 2);
}

void MyAdsManager::OnRewardClosed() {
    FullScreenAdOver(PendingShow::KorvoRewarded);
    RestoreAudio();
    CallLaterRealtime("RequestKorvoRewardedAd", 1);
}

void MyAdsManager::ShowKorvoRewarded() {
    if (RefusedWhileFullScreenAdIsUp("Korvo rewarded")) return;
    if (!rewardedAd || !isKorvoRewardedAvailable) {
        RequestKorvoRewardedAd();
        return;
    }
    isShowingOtherAds = true;
    PauseAudio();
    AwaitShowStart(PendingShow::KorvoRewarded);
    rewardedAd->Show();
}

// --- Zephra ----------------------------------------------------------------------------------------

void MyAdsManager::LoadZephraInterstitial() {
    isZephraInterstitialAvailable = false;
    // The manager passes itself as listener; the outcome arrives in OnZephraAdsAdLoaded or
    // OnZephraAdsFailedToLoad, which tell the two formats apart by placement id.
    zephra::Advertisement::Load(ZephraInterstitialId, this);
}

void MyAdsManager::LoadZephraRewarded() {
    isZephraRewardedAvailable = false;
    zephra::Advertisement::Load(ZephraRewardedId, this);
}

void MyAdsManager::OnZephraAdsAdLoaded(const std::string& placementId) {
    if (placementId == ZephraRewardedId) isZephraRewardedAvailable = true;
    if (placementId == ZephraInterstitialId) isZephraInterstitialAvailable = true;
}

void MyAdsManager::OnZephraAdsFailedToLoad(const std::string& placementId, zephra::LoadError, const std::string&) {
    if (placementId == ZephraRewardedId) isZephraRewardedAvailable = false;
    if (placementId == ZephraInterstitialId) isZephraInterstitialAvailable = false;
    CallLaterRealtime("SetAppOpenBool", 2);
}

void MyAdsManager::ShowZephraInterstitial() {
    ShowZephraPlacement(ZephraInterstitialId, isZephraInterstitialAvailable, &MyAdsManager::LoadZephraInterstitial,
                        PendingShow::ZephraInterstitial);
}

void MyAdsManager::ShowZephraRewarded() {
    ShowZephraPlacement(ZephraRewardedId, isZephraRewardedAvailable, &MyAdsManager::LoadZephraRewarded,
                        PendingShow::ZephraRewarded);
}

void MyAdsManager::ShowZephraPlacement(const std::string& placementId, bool available, void (MyAdsManager::*load)(),
                                       PendingShow show) {
    // Before the SDK is up nothing is loaded either; the load below is only for an initialised SDK
    // without a ready ad.
    if (!zephra::Advertisement::IsInitialized()) return;
    if (RefusedWhileFullScreenAdIsUp("Zephra " + placementId)) return;
    if (!available) {
        (this->*load)();
        return;
    }
    isShowingOtherAds = true;
    // Marks a Zephra show as open. The completion and failure callbacks ignore reports that come
    // while it is false.
    isZephraAdShowing = true;
    PauseAudio();
    AwaitShowStart(show);
    zephra::Advertisement::Show(placementId, this);
}

void MyAdsManager::OnZephraAdsShowComplete(const std::string& placementId, zephra::ShowCompletionState state) {
    // If the start timer has already recovered this show, a late completion stops here and neither
    // pays a reward nor loads a second replacement.
    if (!isZephraAdShowing) return;
    isZephraAdShowing = false;
    FullScreenAdOver(placementId == ZephraRewardedId ? PendingShow::ZephraRewarded : PendingShow::ZephraInterstitial);
    // Only a completed rewarded video pays. Other end states, and interstitials, go through the
    // same clean-up without a reward.
    if (state == zephra::ShowCompletionState::COMPLETED && placementId == ZephraRewardedId)
        CallLaterRealtime("GiveReward", 0.5f);
    RestoreAudio();
    CallLaterRealtime("SetAppOpenBool", 2);
    // A Zephra ad is used up by its show: fetch the next one now, as Korvo does after every close.
    ReloadZephraPlacement(placementId);
}

void MyAdsManager::OnZephraAdsShowFailure(const std::string& placementId, zephra::ShowError,
                                          const std::string& message) {
    if (!isZephraAdShowing) return;
    RecoverFromFailedShow(placementId == ZephraRewardedId ? PendingShow::ZephraRewarded : PendingShow::ZephraInterstitial,
                          message);
}

void MyAdsManager::OnZephraAdsShowStart(const std::string&) { ShowStarted(); }

void MyAdsManager::OnZephraAdsShowClick(const std::string&) {}

void MyAdsManager::ReloadZephraPlacement(const std::string& placementId) {
    if (placementId == ZephraRewardedId) LoadZephraRewarded();
    if (placementId == ZephraInterstitialId) LoadZephraInterstitial();
}

// --- Mediation -------------------------------------------------------------------------------------

// Zephra first: a loaded Zephra ad is shown; otherwise Zephra loads one (once its SDK is up) and the Korvo
// ad is shown if loaded, else Korvo loads one. Korvo first: a loaded Korvo ad is shown; otherwise a loaded
// Zephra ad is, and in both cases a fresh Korvo ad is loaded. Any other priority value does nothing.
void MyAdsManager::Mediate(const MediatedFormat& format) {
    // The show methods check this too, but a refusal here also prevents the loads below from
    // starting for a request that cannot be served.
    if (RefusedWhileFullScreenAdIsUp("mediated")) return;
    switch (adPriority) {
        case AdPriority::Zephra:
            // The format holds pointers to members, so the flag is read from this manager at the
            // time of the call.
            if (this->*format.zephraAvailable) {
                (this->*format.showZephra)();
                return;
            }
            // This load serves a later request; the Korvo show that follows serves the present
            // one, or requests a Korvo ad if none is loaded.
            if (zephra::Advertisement::IsInitialized()) (this->*format.loadZephra)();
            (this->*format.showKorvo)();
            return;
        case AdPriority::Korvo:
            if ((this->*format.korvoReady)()) {
                (this->*format.showKorvo)();
                return;
            }
            // With only Zephra loaded, its ad is shown and Korvo loads for next time; with neither
            // loaded, only the Korvo request is made.
            if (this->*format.zephraAvailable) (this->*format.showZephra)();
            (this->*format.requestKorvo)();
            return;
    }
}

void MyAdsManager::ShowInterstitialAds() {
    // The entries are matched by position: Zephra's flag, show and load, then Korvo's readiness
    // test, show and request. Several share one function type, so swapped entries would still
    // compile.
    static constexpr MediatedFormat kInterstitial{
        &MyAdsManager::isZephraInterstitialAvailable, &MyAdsManager::ShowZephraInterstitial,
        &MyAdsManager::LoadZephraInterstitial,        &MyAdsManager::KorvoInterstitialReady,
        &MyAdsManager::ShowKorvoInterstitial,         &MyAdsManager::RequestKorvoInterstitialAd};
    Mediate(kInterstitial);
}

void MyAdsManager::ShowRewardedVideos() {
    static constexpr MediatedFormat kRewarded{&MyAdsManager::isZephraRewardedAvailable, &MyAdsManager::ShowZephraRewarded,
                                              &MyAdsManager::LoadZephraRewarded,        &MyAdsManager::KorvoRewardedReady,
                                              &MyAdsManager::ShowKorvoRewarded,         &MyAdsManager::RequestKorvoRewardedAd};
    Mediate(kRewarded);
}

void MyAdsManager::ShowRewardedVideos(actionRewardedCompleted action) {
    // Refused before the action is taken: the video on screen pays the action it was shown for.
    if (RefusedWhileFullScreenAdIsUp("rewarded")) return;
    // Kept until GiveReward takes it; a newer accepted request replaces an action that has not
    // been paid yet.
    rewardedAction = std::move(action);
    ShowRewardedVideos();
}

void MyAdsManager::GiveReward() {
    // Taken out first, so an action that asks for another video keeps the action it passes.
    actionRewardedCompleted action = std::move(rewardedAction);
    // A move need not leave its source empty, so the field is cleared explicitly to keep the
    // action from being paid twice.
    rewardedAction = nullptr;
    // The action takes the place of the event: subscribers hear of the reward only when no action
    // was passed.
    if (action)
        action();
    else if (onRewardedVideoAdCompletedEvent.HasSubscribers())
        onRewardedVideoAdCompletedEvent.Raise();
    RestoreAudio();
}

// Reopens the way for OnAppForeground, which shows no app-open ad while this flag is set.
void MyAdsManager::SetAppOpenBool() { isShowingOtherAds = false; }

// --- Shows that fail or never come up --------------------------------------------------------------

void MyAdsManager::AwaitShowStart(PendingShow show) {
    // onScreen_ tracks interstitial and rewarded shows only; an app-open ad has its own flag,
    // isShowingAppOpenAd.
    if (show != PendingShow::KorvoAppOpen) onScreen_ = show;
    pendingShow_ = show;
    // Removes a timer left by an earlier show, which could otherwise go off early and fail this
    // one.
    CancelCallLater("OnShowNeverStarted");
    CallLaterRealtime("OnShowNeverStarted", showStartTimeout);
}

// Ends the wait for the start only. onScreen_ stays set, because the ad is now up and must go on
// blocking other requests until FullScreenAdOver.
void MyAdsManager::ShowStarted() {
    pendingShow_ = PendingShow::None;
    CancelCallLater("OnShowNeverStarted");
}

bool MyAdsManager::RefusedWhileFullScreenAdIsUp(std::string_view request) const {
    if (onScreen_ == PendingShow::None) return false;
    engine::Log("Ad show refused: a full-screen ad is on screen (" + std::string(request) + " request)");
    return true;
}

void MyAdsManager::FullScreenAdOver(PendingShow show) {
    // Only the show that holds the slot can free it: if an app-open ad fails while onScreen_ is
    // KorvoRewarded, the rewarded video keeps its claim.
    if (onScreen_ == show) onScreen_ = PendingShow::None;
}

void MyAdsManager::OnShowNeverStarted() {
    // A start or failure handled in time has set pendingShow_ to None, and then there is nothing
    // to recover.
    if (pendingShow_ != PendingShow::None) RecoverFromFailedShow(pendingShow_, "the ad did not come up");
}

void MyAdsManager::RecoverFromFailedShow(PendingShow show, std::string_view why) {
    // Indexed by the enum's number, so the names must follow the order of PendingShow, and a new
    // value needs a name here.
    static constexpr const char* kNames[] = {"", "Korvo interstitial", "Korvo rewarded", "Zephra interstitial",
                                             "Zephra rewarded", "Korvo app-open"};
    engine::Log(std::string("Ad show failed (") + kNames[static_cast<int>(show)] + "): " + std::string(why));
    // Clears pendingShow_. The parameter is a copy, so it still names the failed show when
    // OnShowNeverStarted passed that very field.
    ShowStarted();
    FullScreenAdOver(show);
    if (show == PendingShow::KorvoAppOpen) {
        DropAppOpenAd();  // an app-open ad never muted the game
        return;
    }
    // Cleared at once instead of after the 2 seconds that follow a closed ad.
    isShowingOtherAds = false;
    RestoreAudio();
    // Each format fetches a replacement, so a failed show does not leave it without an ad for the
    // next request.
    switch (show) {
        case PendingShow::KorvoInterstitial: RequestKorvoInterstitialAd(); break;
        case PendingShow::KorvoRewarded: RequestKorvoRewardedAd(); break;
        case PendingShow::ZephraInterstitial:
            // From here on, late completion or failure reports for this show are ignored, and
            // OnAppForeground is no longer held back by it.
            isZephraAdShowing = false;
            LoadZephraInterstitial();
            break;
        case PendingShow::ZephraRewarded:
            isZephraAdShowing = false;
            LoadZephraRewarded();
            break;
        case PendingShow::KorvoAppOpen:
        case PendingShow::None: break;
    }
}

}  // namespace ads

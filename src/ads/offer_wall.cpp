/*
 * A click on an offer's button stores its index and asks for a rewarded video; the ads manager's
 * completion event then pays that offer through the scene's OfferRewards screen and hides the
 * offers. waitingForVideo_ ties the event to a video asked for here, and subscribed_ keeps the
 * subscription single. Start wires the buttons and leaves the offers hidden until EnableOfferWalls
 * is called.
 */
#include "ads/offer_wall.h"

#include <string>

#include "ads/my_ads_manager.h"
#include "ads/offer_rewards.h"
#include "ads/tarn_ads_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace ads {

void Describe(engine::RecordBuilder<Rewarded_Videos_Properties>& r) {
    r.Field("rewardType", &Rewarded_Videos_Properties::rewardType);
    r.Field("rewardPanel", &Rewarded_Videos_Properties::rewardPanel);
    r.Field("AdVideoBtn", &Rewarded_Videos_Properties::AdVideoBtn);
}

STYLEDUEL_COMPONENT(Tarn_OfferWall) {
    t.Field("videosProperties", &Tarn_OfferWall::videosProperties);
    t.Field("SequenceID", &Tarn_OfferWall::SequenceID);
    t.Field("noVideoPanel", &Tarn_OfferWall::noVideoPanel);
    t.Method("SetupOfferWalls", &Tarn_OfferWall::SetupOfferWalls);
    t.Method("DisableOfferWalls", &Tarn_OfferWall::DisableOfferWalls);
    t.Method("EnableOfferWalls", &Tarn_OfferWall::EnableOfferWalls);
    t.Method("ShowRewardedVideo", &Tarn_OfferWall::ShowRewardedVideo);
    t.Method("RewardedVideoCompleted", &Tarn_OfferWall::RewardedVideoCompleted);
}

namespace {
// The screen is looked up at each payout instead of being stored, so no pointer to it can go
// stale. The first match in root order wins, and null means there is nobody to grant the reward.
OfferRewards* FindRewardingScreen() {
    for (const auto& root : engine::World::Get().roots())
        if (auto* screen = root->FindComponentBelow<OfferRewards>(true)) return screen;
    return nullptr;
}
}  // namespace

void Tarn_OfferWall::Start() {
    SetupOfferWalls();
    DisableOfferWalls();
    StartRoutine(CheckRewardedVideo());
    Subscribe();  // the ads manager may have arrived with this scene, after this offer wall was enabled
}

// Only a video this offer wall asked for pays one of its offers.
void Tarn_OfferWall::Subscribe() {
    MyAdsManager* ads = MyAdsManager::Instance();
    // OnEnabled and Start both come here, and the flag turns the second call into a no-op. Without
    // a manager the flag stays false, so the next call tries again.
    if (subscribed_ || !ads) return;
    // The callback holds a raw pointer to this offer wall, which is also the key that OnDisabled
    // uses to unsubscribe.
    ads->onRewardedVideoAdCompletedEvent.Subscribe(this, [this] {
        if (!waitingForVideo_) return;
        RewardedVideoCompleted();
    });
    subscribed_ = true;
}

void Tarn_OfferWall::OnEnabled() { Subscribe(); }

void Tarn_OfferWall::OnDisabled() {
    if (!subscribed_) return;
    if (MyAdsManager* ads = MyAdsManager::Instance()) ads->onRewardedVideoAdCompletedEvent.Unsubscribe(this);
    // The flag is cleared even when the manager is gone, so the next OnEnabled can subscribe to
    // whichever manager is then live.
    subscribed_ = false;
}

void Tarn_OfferWall::SetupOfferWalls() {
    for (std::size_t i = 0; i < videosProperties.size(); ++i) {
        const auto& button = videosProperties[i].AdVideoBtn;
        if (!button) continue;
        const auto index = static_cast<std::int32_t>(i);
        // The index is captured by value, so each button keeps its own: the first one asks for
        // offer 0 and is labelled "Tarn_OfferWall.ShowRewardedVideo(0)". Every run of this method
        // adds listeners again, which is why Start calls it once.
        button->onClick.AddListener([this, index] { ShowRewardedVideo(index); },
                                    "Tarn_OfferWall.ShowRewardedVideo(" + std::to_string(index) + ")");
    }
}

void Tarn_OfferWall::ShowOffers(bool shown) {
    for (const auto& offer : videosProperties) {
        // A reward panel takes precedence; the button's own object is switched only for an offer
        // without one.
        if (offer.rewardPanel) offer.rewardPanel->SetShown(shown);
        else if (offer.AdVideoBtn) offer.AdVideoBtn->sceneObject().SetShown(shown);
    }
}

void Tarn_OfferWall::DisableOfferWalls() { ShowOffers(false); }
void Tarn_OfferWall::EnableOfferWalls() { ShowOffers(true); }

engine::Routine Tarn_OfferWall::CheckRewardedVideo() { co_await engine::WaitRealSeconds{2}; }

void Tarn_OfferWall::ShowRewardedVideo(std::int32_t index) {
    rewardIndex = index;
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsKorvoRewardedAvailable()) {
        // The flag is set before the video is asked for, so a completion raised during that call
        // is still paid.
        waitingForVideo_ = true;
        Tarn_AdsManager::ShowRewardedVideo(SequenceID, "Rewarded Video");
        return;
    }
    // With no video ready the player is told so, as on every screen, and the offer stays for another
    // try: a fresh video is asked for, and none comes up over the notice. Without an ads manager the
    // facade logs that there is none.
    if (noVideoPanel) noVideoPanel->SetShown(true);
    if (ads) ads->RequestKorvoRewardedAd();
    else Tarn_AdsManager::ShowRewardedVideo(SequenceID, "Rewarded Video");
}

void Tarn_OfferWall::RewardedVideoCompleted() {
    // Clearing the flag first means a further completion event pays nothing until another video is
    // asked for here.
    waitingForVideo_ = false;
    // The index was stored unchecked, so it is tested here: with three offers, 0 to 2 are paid,
    // while -1 or 3 pays nothing.
    if (rewardIndex >= 0 && rewardIndex < static_cast<std::int32_t>(videosProperties.size())) {
        OfferRewards* controller = FindRewardingScreen();
        switch (videosProperties[static_cast<std::size_t>(rewardIndex)].rewardType) {
            case Rewarded_Videos_Properties::RewardType::coinsBoost:
                if (controller) controller->DoubleYourReward();
                break;
            case Rewarded_Videos_Properties::RewardType::revivePlayer:
                engine::Log("Revive Player");
                if (controller) controller->RevivePlayer();
                break;
            case Rewarded_Videos_Properties::RewardType::skipLevel:
                engine::Log("Skip Level");
                if (controller) controller->SkipLevel();
                break;
        }
    }
    // The offers go away even when the index was out of range or no screen was found.
    DisableOfferWalls();
}

}  // namespace ads

// The offer wall of the level screens: rewarded-video offers for in-level rewards (a coin boost, a
// revive, a skip of the level). Each offer is a panel with a watch-video button; a tap asks the placement
// facade for a rewarded video and remembers the offer (with no video ready it shows the no-video panel
// instead, as every screen does); when the video grants its reward the offer is paid and every offer
// hides. The offers show when a level's result panel appears (the gameplay controller's ad hook calls
// EnableOfferWalls).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/button.h"

namespace ads {

struct Rewarded_Videos_Properties {
    enum class RewardType : std::int32_t { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };
    friend constexpr std::array<std::string_view, 3> EnumNames(RewardType) {
        return {"coinsBoost", "revivePlayer", "skipLevel"};
    }

    RewardType rewardType = RewardType::coinsBoost;
    engine::Handle<engine::SceneObject> rewardPanel;  // optional
    engine::Handle<ui::Button> AdVideoBtn;            // optional
};
void Describe(engine::RecordBuilder<Rewarded_Videos_Properties>& r);

class Tarn_OfferWall : public engine::Component {
public:
    std::vector<Rewarded_Videos_Properties> videosProperties;
    std::int32_t SequenceID = 5;
    // Our game: shown when an offer is taken with no video ready (optional).
    engine::Handle<engine::SceneObject> noVideoPanel;

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetupOfferWalls();
    void DisableOfferWalls();
    void EnableOfferWalls();
    void ShowRewardedVideo(std::int32_t index);
    // Pays the offer taken last, then hides every offer.
    void RewardedVideoCompleted();

private:
    engine::Routine CheckRewardedVideo();
    void Subscribe();
    void ShowOffers(bool shown);
    std::int32_t rewardIndex = 0;
    bool waitingForVideo_ = false;  // an offer was tapped and its video has not paid yet
    bool subscribed_ = false;
};

}  // namespace ads

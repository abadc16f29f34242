// The showcase screen's ad corner: a rewarded video as every screen offers one (test the manager and its
// Korvo video, ask for it, or show the no-video panel), an interstitial through the facade, and the
// rewards received so far.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace engine {
class SceneObject;
}

namespace ads {

class AdShowcase : public engine::Component {
public:
    engine::Handle<ui::Text> rewardsLabel;
    engine::Handle<engine::SceneObject> noVideoPanel;
    int rewardsReceived = 0;

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void WatchVideoBtn();
    void InterstitialBtn();
    void OnRewardedVideoComplete();

private:
    void ShowRewards();
};

}  // namespace ads

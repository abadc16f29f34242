// One day of the daily reward panel, made from the panel's day template: its day number, its reward and
// whether it can be claimed now, is still to come, or was claimed; it redraws itself when refreshed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "promo/daily_rewards.h"

namespace promo {

enum class DailyRewardState : std::int32_t { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };
constexpr std::array<std::string_view, 3> EnumNames(DailyRewardState) {
    return {"UNCLAIMED_AVAILABLE", "UNCLAIMED_UNAVAILABLE", "CLAIMED"};
}

class DailyRewardUI : public engine::Component {
public:
    engine::Handle<ui::Text> textDay;
    engine::Handle<ui::Text> textReward;
    engine::Handle<ui::Image> imageReward;
    engine::Handle<ui::Image> imageRewardBackground;
    engine::Handle<engine::SceneObject> claimedMark;  // shown on a claimed day
    engine::Handle<engine::SceneObject> readyGlow;    // shown on the day that can be claimed
    engine::Color colorClaim{1, 0.93f, 0.55f, 1};
    engine::Color colorUnclaimed{1, 1, 1, 1};
    engine::Color colorClaimed{0.85f, 0.8f, 0.88f, 1};

    std::int32_t day = 0;
    promo::Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    // Draws what never changes: the day's number and its reward.
    void Initialize();
    // Draws the state.
    void Refresh();
};

}  // namespace promo

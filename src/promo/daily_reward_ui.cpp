/*
 * Fills one day's entry in two steps: Initialize writes the day number and reward, Refresh applies
 * whatever state was last assigned. The owner sets day, reward and state before calling them, as
 * neither works out anything about claims. Unset handles are skipped.
 */
#include "promo/daily_reward_ui.h"

#include "engine/registry.h"

namespace promo {

STYLEDUEL_COMPONENT(DailyRewardUI) {
    t.Field("textDay", &DailyRewardUI::textDay);
    t.Field("textReward", &DailyRewardUI::textReward);
    t.Field("imageReward", &DailyRewardUI::imageReward);
    t.Field("imageRewardBackground", &DailyRewardUI::imageRewardBackground);
    t.Field("claimedMark", &DailyRewardUI::claimedMark);
    t.Field("readyGlow", &DailyRewardUI::readyGlow);
    t.Field("colorClaim", &DailyRewardUI::colorClaim);
    t.Field("colorUnclaimed", &DailyRewardUI::colorUnclaimed);
    t.Field("colorClaimed", &DailyRewardUI::colorClaimed);
    t.Field("day", &DailyRewardUI::day);
    t.Field("state", &DailyRewardUI::state);
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->SetText("Day " + std::to_string(day));
    // An amount above zero is shown alone, so 50 "Coins" reads "50"; with amount 0 the unit text
    // stands in.
    if (textReward) textReward->SetText(reward.reward > 0 ? std::to_string(reward.reward) : reward.unit);
    if (imageReward) {
        imageReward->sprite = reward.sprite;
        // Without a sprite the image is disabled rather than drawn empty.
        imageReward->SetEnabled(!reward.sprite.empty());
    }
}

void DailyRewardUI::Refresh() {
    if (imageRewardBackground) {
        // Days still to come get colorUnclaimed as the fallback.
        imageRewardBackground->color = state == DailyRewardState::UNCLAIMED_AVAILABLE ? colorClaim
                                       : state == DailyRewardState::CLAIMED          ? colorClaimed
                                                                                      : colorUnclaimed;
    }
    if (claimedMark) claimedMark->SetShown(state == DailyRewardState::CLAIMED);
    if (readyGlow) readyGlow->SetShown(state == DailyRewardState::UNCLAIMED_AVAILABLE);
}

}  // namespace promo

/*
 * Works out a level's bonus coins, the reward text and the stars. CalculateBonus fills the
 * LevelBonus that RewardLabel adds to the win reward; LevelStars gives a count of the kind
 * KeepBestStars merges into a stored list and StoredStars reads back. The functions work on their
 * arguments alone and share no state.
 */
#include "levels/reward_formula.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "levels/game_controller.h"

namespace levels {

LevelBonus CalculateBonus(const Gameplay_Level_Props& level, std::int32_t remainingSeconds, std::int32_t kills,
                          std::int32_t objectives) {
    LevelBonus b;
    if (level.isTimeBased && level.timeInSeconds >= 1) {
        const float r = static_cast<float>(remainingSeconds);
        // With 51 of 100 seconds left and a timeReward of 200, share is 50 and the bonus 100. With
        // 0 left the product is -2, which max raises to 0.
        const float share = ((r - 1.0f) / static_cast<float>(level.timeInSeconds)) * 100.0f;
        b.time = std::max(0.0f, std::floor(share * static_cast<float>(level.timeReward) / 100.0f));
    }
    if (level.isKillingIncluded)
        b.kills = static_cast<float>(static_cast<std::int64_t>(kills) * level.perKillReward);
    if (level.isObjecttiveIncluded)
        b.objectives = static_cast<float>(objectives) * static_cast<float>(level.perObjectiveReward);
    const float total = b.kills + (b.time + b.objectives);
    // Held inside what a balance can ever take; coins::Add clamps the rest.
    b.paid = static_cast<std::int64_t>(std::clamp(std::trunc(static_cast<double>(total)), -9.0e15, 9.0e15));
    return b;
}

std::string RewardLabel(const Gameplay_Level_Props& level, const LevelBonus& bonus) {
    const float shown = static_cast<float>(level.winReward) + bonus.time + bonus.objectives + bonus.kills;
    if (std::trunc(shown) == shown && std::fabs(shown) < 1e15f) return std::to_string(static_cast<long long>(shown));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(shown));
    return text;
}

std::int32_t LevelStars(const Gameplay_Level_Props& level, std::int32_t remainingSeconds, std::int32_t objectives) {
    std::int32_t stars = 1;
    if (objectives >= level.totalObjectives) ++stars;
    // Multiplying in 64 bits avoids rounding and overflow: of 100 seconds, 34 left earn the star
    // (102) and 33 do not (99).
    if (level.isTimeBased && level.timeInSeconds > 0 &&
        3 * static_cast<std::int64_t>(remainingSeconds) >= level.timeInSeconds)
        ++stars;
    return stars;
}

void KeepBestStars(std::vector<std::int32_t>& stored, std::int32_t index, std::int32_t stars) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Levels skipped over by the growth get 0 stars.
    if (stored.size() <= at) stored.resize(at + 1, 0);
    stored[at] = std::max(StoredStars(stored, index), std::clamp(stars, 0, 3));
}

std::int32_t StoredStars(const std::vector<std::int32_t>& stored, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= stored.size()) return 0;
    return std::clamp(stored[static_cast<std::size_t>(index)], 0, 3);
}

}  // namespace levels

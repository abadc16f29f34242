// The coins a level pays beyond its win reward: a time bonus for the seconds left, a bonus per kill and
// per objective, all in 32-bit floats in the game's fixed order. A level finished with all its time left
// pays slightly less than the full time reward (R - 1 of the level's seconds); the time bonus is never
// below zero, so running out of time takes no coins.
#pragma once

#include <cstdint>
#include <string>

struct Gameplay_Level_Props;

namespace levels {

struct LevelBonus {
    float time = 0;        // T
    float kills = 0;       // K
    float objectives = 0;  // O
    std::int64_t paid = 0; // B = K + (T + O), truncated toward zero
};

LevelBonus CalculateBonus(const Gameplay_Level_Props& level, std::int32_t remainingSeconds, std::int32_t kills,
                          std::int32_t objectives);

// What the completion panels show: the win reward plus the three bonuses, whole values without decimals.
std::string RewardLabel(const Gameplay_Level_Props& level, const LevelBonus& bonus);

}  // namespace levels

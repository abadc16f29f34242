// The coins a level pays beyond its win reward: a time bonus for the seconds left, a bonus per kill and
// per objective, all in 32-bit floats in the game's fixed order. A level finished with all its time left
// pays slightly less than the full time reward (R - 1 of the level's seconds); the time bonus is never
// below zero, so running out of time takes no coins. And the stars a completed level earns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levels {

struct Gameplay_Level_Props;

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

// The stars of a completed level, one to three: one for completing it, one for every objective achieved
// (every client a perfect match), one for a third or more of the level's time left.
std::int32_t LevelStars(const Gameplay_Level_Props& level, std::int32_t remainingSeconds, std::int32_t objectives);

// Keeps the better of the stars stored for level `index` (0-based) and `stars`, growing the list as needed.
void KeepBestStars(std::vector<std::int32_t>& stored, std::int32_t index, std::int32_t stars);
// The stars stored for level `index`, 0 to 3 (a value out of range in the save counts as its nearest).
std::int32_t StoredStars(const std::vector<std::int32_t>& stored, std::int32_t index);

}  // namespace levels

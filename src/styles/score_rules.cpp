// The judges' scoring rules.
#include "styles/score_rules.h"

#include <algorithm>

namespace styles {

// Turns the ranks of worn items into a score of up to 5 stars, with an unworn item's negative rank
// adding nothing to the sum.
std::int32_t GetRankValue(std::int32_t rank) { return rank >= 0 ? rank : 0; }

std::int32_t CategoriesJudged(std::int32_t totalRank) {
    // A total of 15 means 3 categories; a total of 0 gives 1, which keeps the divisor in Score
    // above zero.
    const std::int32_t n = totalRank / 5;
    return n > 0 ? n : 1;
}

std::int32_t Score(std::int64_t sum, std::int32_t categories) {
    const std::int64_t n = std::max<std::int32_t>(categories, 1);
    // A sum of 11 over 3 categories gives (11 - 1) / 3 + 1 = 4.
    return static_cast<std::int32_t>(std::min<std::int64_t>((sum - 1) / n + 1, 5));
}

std::int32_t PlayerScore(std::span<const std::int32_t> ranks, std::int32_t categories) {
    std::int64_t sum = 0;
    for (std::int32_t rank : ranks) sum += GetRankValue(rank);
    return Score(sum, categories);
}

}  // namespace styles

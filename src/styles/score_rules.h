// How the judges turn ranks into stars: n is the number of categories the player wears (taken from the
// running total of five per category), and a score is (sum - 1) / n + 1 in whole numbers, at most 5 -
// the average rounded up. The opponent's sum starts from the mode's accumulator start, so with a start
// of 1 her score is her average rounded down plus one and she wins equal sums that divide evenly.
#pragma once

#include <cstdint>
#include <span>

namespace styles {

// A rank field's share of the sum: the rank, or 0 when nothing is worn (-1).
std::int32_t GetRankValue(std::int32_t rank);
// Categories worn from the running total (5 per category); 1 when nothing was counted.
std::int32_t CategoriesJudged(std::int32_t totalRank);
// The score of a sum over n categories, capped at 5.
std::int32_t Score(std::int64_t sum, std::int32_t categories);
// The player's score from her rank fields.
std::int32_t PlayerScore(std::span<const std::int32_t> ranks, std::int32_t categories);

}  // namespace styles

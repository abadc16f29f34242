// The judges' scoring: the worked examples of the three modes, the cap at five and the difference an
// accumulator start of 1 (fashion, Indian) or 0 (red carpet) makes at equal sums.
#include "styles/score_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

struct ScoreCase {
    std::string name;
    std::vector<int> ranks;  // of the worn categories
    int start;               // 0 for the player and the red-carpet opponent, 1 for the other opponents
    int score;
};

class Scores : public testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, SumOverCategoriesRoundsAsTheJudgesDo) {
    const ScoreCase& c = GetParam();
    const int n = styles::CategoriesJudged(5 * static_cast<int>(c.ranks.size()));
    int sum = c.start;
    for (int rank : c.ranks) sum += rank;
    EXPECT_EQ(styles::Score(sum, n), c.score);
    if (c.start == 0) {
        EXPECT_EQ(styles::PlayerScore(c.ranks, n), c.score);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Scores,
    testing::Values(ScoreCase{"player five threes", {3, 3, 3, 3, 3}, 0, 3},
                    ScoreCase{"fashion opponent five threes", {3, 3, 3, 3, 3}, 1, 4},
                    ScoreCase{"red carpet opponent five threes", {3, 3, 3, 3, 3}, 0, 3},
                    ScoreCase{"player all fives", {5, 5, 5, 5, 5}, 0, 5},
                    ScoreCase{"fashion opponent all fives capped", {5, 5, 5, 5, 5}, 1, 5},
                    ScoreCase{"player long dress of rank 2", {2}, 0, 2},
                    ScoreCase{"fashion opponent long dress of rank 2", {2}, 1, 3},
                    ScoreCase{"short dress default jeans and crown 5", {1, 1, 5}, 0, 3},
                    ScoreCase{"indian long dress 4 and shoes 2", {4, 2}, 0, 3},
                    ScoreCase{"average rounded up", {5, 4, 1}, 0, 4},
                    ScoreCase{"opponent average rounded down plus one", {5, 4, 1}, 1, 4},
                    ScoreCase{"opponent average below a whole", {2, 1, 1}, 1, 2}),
    support::ByName{});

TEST(ScoreRules, NothingWornCountsZeroOverOneCategory) {
    EXPECT_EQ(styles::GetRankValue(-1), 0);
    EXPECT_EQ(styles::GetRankValue(4), 4);
    EXPECT_EQ(styles::CategoriesJudged(0), 1);
    EXPECT_EQ(styles::CategoriesJudged(65), 13);
    const std::vector<int> none(13, -1);
    EXPECT_EQ(styles::PlayerScore(none, 1), 0);
}

}  // namespace

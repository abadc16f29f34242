// The rank rule over whole lists, the badges of each lock state and the tap order of locked entries.
#include "catalogue/item_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using catalogue::Badges;
using catalogue::EntryState;
using catalogue::TapAction;

// One list length and the rank expected at each index, so ranks must hold exactly count values.
struct RankCase {
    int count;
    std::vector<int> ranks;
};

class ItemRankRule : public testing::TestWithParam<RankCase> {};

// Collects the ranks of the whole list before comparing, so a failure prints the full row and not
// just one index.
TEST_P(ItemRankRule, RanksEveryEntryOfTheList) {
    const RankCase& c = GetParam();
    std::vector<int> ranks;
    for (int i = 0; i < c.count; ++i) ranks.push_back(catalogue::ItemRank(i, c.count));
    EXPECT_EQ(ranks, c.ranks);
}

// The expected rows split the list into groups of count / 5, at least one entry each, and cap the
// rank at 5. With 12 entries a group is 2, so indexes 10 and 11 would reach rank 6 and stay at 5;
// with 7 a group is 1 and the last three share rank 5.
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemRankRule,
    testing::Values(RankCase{1, {1}}, RankCase{3, {1, 2, 3}}, RankCase{4, {1, 2, 3, 4}},
                    RankCase{7, {1, 2, 3, 4, 5, 5, 5}}, RankCase{10, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
                    RankCase{12, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}},
                    RankCase{25, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5}}),
    [](const auto& info) { return "n" + std::to_string(info.param.count); });

// The name becomes part of the test's name, so it must be unique in its list and hold only
// letters, digits or underscores.
struct BadgeCase {
    const char* name;
    EntryState entry;
    Badges badges;
};

class BadgeRule : public testing::TestWithParam<BadgeCase> {};

TEST_P(BadgeRule, ShowsTheBadgesOfTheEntryState) { EXPECT_EQ(catalogue::BadgesFor(GetParam().entry), GetParam().badges); }

// The entry reads locked, video, coins, price. A price is expected only where coins alone unlock
// the entry: the video case carries 300 and still expects none. The case with no rule expects a
// default Badges, while the unlocked ones spell out both badges as false.
INSTANTIATE_TEST_SUITE_P(
    States, BadgeRule,
    testing::Values(
        BadgeCase{"LockedVideo", {true, true, false, 300}, {true, false, std::nullopt}},
        BadgeCase{"LockedCoins", {true, false, true, 1500}, {false, true, "1500"}},
        BadgeCase{"LockedBothFlagsShowsOnlyVideo", {true, true, true, 1500}, {true, false, std::nullopt}},
        BadgeCase{"LockedNoRuleKeepsTheScenesBadges", {true, false, false, 1500}, {}},
        BadgeCase{"UnlockedVideoEntryLosesItsBadges", {false, true, false, 0}, {false, false, std::nullopt}},
        BadgeCase{"UnlockedCoinEntryLosesItsBadges", {false, false, true, 900}, {false, false, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    EntryState entry;
    int balance;
    TapAction action;
};

class TapRule : public testing::TestWithParam<TapCase> {};

TEST_P(TapRule, FollowsTheUnlockOrder) {
    EXPECT_EQ(catalogue::TapActionFor(GetParam().entry, GetParam().balance), GetParam().action);
}

// The balances sit on the edges of the rule: 500 against a price of 500 pays, 499 does not. An
// unlocked entry is chosen with a balance of 0, and the video flag wins over coins even at 9999.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapRule,
    testing::Values(TapCase{"UnlockedIsChosen", {false, true, true, 500}, 0, TapAction::Choose},
                    TapCase{"BothFlagsAsksForAVideoEvenWhenRich", {true, true, true, 500}, 9999, TapAction::WatchVideo},
                    TapCase{"CoinsExactlyCovered", {true, false, true, 500}, 500, TapAction::PayCoins},
                    TapCase{"CoinsShortByOne", {true, false, true, 500}, 499, TapAction::NotEnoughCoins},
                    TapCase{"NoRuleDoesNothing", {true, false, false, 0}, 9999, TapAction::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectionTint, OnlyTheSelectedIndexTakesTheColour) {
    const engine::Color pink{1, 0.4f, 0.7f, 1};
    EXPECT_EQ(catalogue::SelectionTint(2, 2, pink), pink);
    EXPECT_EQ(catalogue::SelectionTint(1, 2, pink), (engine::Color{1, 1, 1, 1}));
    // A selected index of -1 matches no entry, so even index 0 stays white.
    EXPECT_EQ(catalogue::SelectionTint(0, -1, pink), (engine::Color{1, 1, 1, 1}));
}

}  // namespace

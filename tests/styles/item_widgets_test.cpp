// The entry button views: rank stars (with a missing star), badges and price as each entry's state says,
// the selection tint over every entry, ranks over a whole list and taps that report their index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/card_rank.h"
#include "catalogue/item_info.h"
#include "catalogue/item_list.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {
using engine::SceneObject;
using engine::Handle;
using engine::World;
using catalogue::ItemInfo;
using catalogue::ItemList;
using catalogue::ItemValues;

// Builds entry buttons by hand in the engine's world, without loading a scene, so each test
// decides which parts exist.
class ItemWidgets : public testing_support::EngineTest {
protected:
    // An entry button with all its parts; the star at `missingStar` (if any) is left out of the row.
    ItemInfo* MakeButton(int missingStar = -1) {
        SceneObject* button = World::Get().CreateObject("Entry");
        auto* info = button->AddComponent<ItemInfo>();
        auto& view = info->item_UI;
        view.btnBG = button->AddComponent<ui::Image>();
        view.itemBtn = button->AddComponent<ui::Button>();
        view.itemIcon = World::Get().CreateObject("Icon", button)->AddComponent<ui::Image>();
        for (int k = 0; k < 5; ++k) {
            SceneObject* star = World::Get().CreateObject("Star" + std::to_string(k + 1), button);
            // A missing star still takes its slot as an empty handle. Leaving the slot out would
            // move the later stars down by one and change which of them a rank lights.
            view.cardStars.push_back(k == missingStar ? Handle<SceneObject>() : Handle<SceneObject>(star));
        }
        view.videoBtn = World::Get().CreateObject("VideoBadge", button);
        view.coinSlot = World::Get().CreateObject("CoinBadge", button);
        // The price hangs under the coin badge, as its child in the object tree.
        view.unlockCoins = World::Get().CreateObject("Price", view.coinSlot.get())->AddComponent<ui::Text>();
        // A marker text: a price that still reads "scene" after a refresh was not written by it.
        view.unlockCoins->text = "scene";
        return info;
    }
    // An empty handle counts as not shown, so a missing star and a hidden one look the same in the
    // result.
    static std::vector<bool> Shown(const ItemInfo& info) {
        std::vector<bool> shown;
        for (const auto& star : info.item_UI.cardStars) shown.push_back(star && star->isShown());
        return shown;
    }
};

// missingStar is an index from 0, and -1 means that the row is complete.
struct RankCase {
    int rank;
    int missingStar;
    std::vector<bool> shown;
};

class StarRow : public ItemWidgets, public testing::WithParamInterface<RankCase> {};

// The rank is stored as given even when it exceeds the row: rank 7 lights all five stars and
// cardRank stays 7.
TEST_P(StarRow, ShowsTheFirstRankStars) {
    ItemInfo* info = MakeButton(GetParam().missingStar);
    info->SetRank(GetParam().rank);
    EXPECT_EQ(info->cardRank, GetParam().rank);
    EXPECT_EQ(Shown(*info), GetParam().shown);
}

// A rank covers slots, not existing stars. Rank 1 without the star at index 0 therefore shows
// nothing, and the light does not pass to the next star.
INSTANTIATE_TEST_SUITE_P(Ranks, StarRow,
                         testing::Values(RankCase{0, -1, {false, false, false, false, false}},
                                         RankCase{3, -1, {true, true, true, false, false}},
                                         RankCase{7, -1, {true, true, true, true, true}},
                                         // the missing second star reads as hidden; the rest still follow
                                         RankCase{4, 1, {true, false, true, true, false}},
                                         RankCase{1, 0, {false, false, false, false, false}}),
                         [](const auto& info) {
                             const RankCase& c = info.param;
                             // The index is added only when a star is missing, because the minus
                             // sign of -1 is not allowed in a test name. Rank 4 without index 1
                             // becomes "Rank4WithoutStar1".
                             return "Rank" + std::to_string(c.rank) +
                                    (c.missingStar < 0 ? "" : "WithoutStar" + std::to_string(c.missingStar));
                         });

TEST_F(ItemWidgets, ButtonStartsAtRankOneAndCardRankAtZero) {
    EXPECT_EQ(MakeButton()->cardRank, 1);
    auto* row = World::Get().CreateObject("Row")->AddComponent<catalogue::CardRank>();
    EXPECT_EQ(row->cardRank, 0);
    SceneObject* a = World::Get().CreateObject("A");
    SceneObject* b = World::Get().CreateObject("B");
    // The gap sits in the middle: rank 2 covers slots 0 and 1, so b in slot 2 stays hidden
    // although it is only the second star that exists.
    row->cardStars = {a, nullptr, b};
    row->SetRank(2);
    EXPECT_TRUE(a->isShown());
    EXPECT_FALSE(b->isShown());
}

// The entry's values read view, locked, video, coins, price. The view is left empty because a
// button can only be made once the test's world exists.
struct EntryCase {
    const char* name;
    ItemValues entry;  // without its view
    bool videoShown, coinShown;
    std::string price;
};

class EntryBadges : public ItemWidgets, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryBadges, RefreshShowsTheBadgesOfTheState) {
    ItemList list;
    // The parameter is const and shared, so the test gives a copy its button. The list's entry and
    // this local one refer to the same button, which lets the checks below go through the local.
    ItemValues entry = GetParam().entry;
    entry.itemInfo = MakeButton();
    list.itemValues.push_back(entry);
    // The scene's own badge state, to see what the refresh leaves alone: video hidden, coins shown.
    entry.itemInfo->item_UI.videoBtn->SetShown(false);
    catalogue::RefreshBadges(list);
    const auto& view = entry.itemInfo->item_UI;
    EXPECT_EQ(view.videoBtn->isShown(), GetParam().videoShown);
    EXPECT_EQ(view.coinSlot->isShown(), GetParam().coinShown);
    EXPECT_EQ(view.unlockCoins->text, GetParam().price);
}

// Where no rule applies, the expected badges are simply what the test set up: video hidden, coins
// shown. Unlocked hides both but leaves the price text alone, so it still reads "scene" despite
// the price of 1500. With both flags set, video wins and the coin badge goes.
INSTANTIATE_TEST_SUITE_P(
    States, EntryBadges,
    testing::Values(EntryCase{"LockedVideo", {{}, true, true, false, 250}, true, false, "scene"},
                    EntryCase{"LockedCoins", {{}, true, false, true, 1500}, false, true, "1500"},
                    EntryCase{"LockedBoth", {{}, true, true, true, 1500}, true, false, "scene"},
                    EntryCase{"LockedNeitherKeepsTheScene", {{}, true, false, false, 1500}, false, true, "scene"},
                    EntryCase{"Unlocked", {{}, false, false, true, 1500}, false, false, "scene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemWidgets, AnEntryUnlockedLaterLosesItsBadgesAtTheNextRefresh) {
    ItemList list;
    // Locked for coins at 900, so the first refresh must show the coin badge. The ASSERT below
    // makes sure there is a badge to lose.
    list.itemValues.push_back({MakeButton(), true, false, true, 900});
    catalogue::RefreshBadges(list);
    ASSERT_TRUE(list.itemValues[0].itemInfo->item_UI.coinSlot->isShown());
    list.itemValues[0].isLocked = false;
    // The refresh works from the entry's current isLocked, so it has to run again after the flag
    // changes.
    catalogue::RefreshBadges(list);
    EXPECT_FALSE(list.itemValues[0].itemInfo->item_UI.coinSlot->isShown());
    EXPECT_FALSE(list.itemValues[0].itemInfo->item_UI.videoBtn->isShown());
}

TEST_F(ItemWidgets, RefreshTintsTheSelectedIndexAndWhitensTheRest) {
    const engine::Color pink{1, 0.3f, 0.6f, 1};
    ItemList list;
    for (int i = 0; i < 4; ++i) list.itemValues.push_back({MakeButton(), false, false, false, 0});
    // Painted by hand and never passed to the refresh, which is told only the new index. It must
    // therefore whiten every other entry and not count on knowing the old selection.
    list.itemValues[1].itemInfo->item_UI.btnBG->color = pink;  // the previous selection
    catalogue::RefreshBadgesAndTint(list, 2, pink);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.itemValues[i].itemInfo->item_UI.btnBG->color, (i == 2 ? pink : engine::Color{1, 1, 1, 1})) << i;
}

// Covers two kinds of gap: an entry with no ItemInfo at all, and one whose ItemInfo has none of
// its view parts. Each list function has to get through both.
TEST_F(ItemWidgets, MissingViewsAreSkipped) {
    ItemList list;
    list.itemValues.push_back({nullptr, true, false, true, 10});
    ItemInfo* bare = World::Get().CreateObject("Bare")->AddComponent<ItemInfo>();
    list.itemValues.push_back({bare, true, true, false, 0});
    catalogue::RefreshBadgesAndTint(list, 0, {});
    catalogue::ShowRanks(list);
    catalogue::AddTapHandlers(list, "Test.Tap", [](int) {});
    // The empty entry keeps its place in the count: bare is at index 1 of a list of 2, which gives
    // rank 2. The rank is stored even though there are no stars to show it.
    EXPECT_EQ(bare->cardRank, 2);
}

TEST_F(ItemWidgets, ShowRanksFollowsTheRankRuleAndTapsReportTheirIndex) {
    ItemList list;
    // Seven entries is a length that does not divide evenly into five ranks, so the capped tail is
    // tested too.
    for (int i = 0; i < 7; ++i) list.itemValues.push_back({MakeButton(), false, false, false, 0});
    catalogue::ShowRanks(list);
    std::vector<int> ranks;
    for (const auto& e : list.itemValues) ranks.push_back(e.itemInfo->cardRank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    EXPECT_EQ(Shown(*list.itemValues[1].itemInfo), (std::vector<bool>{true, true, false, false, false}));

    std::vector<int> tapped;
    // The handler holds tapped by reference, so these buttons may be fired only while this test's
    // locals are alive.
    catalogue::AddTapHandlers(list, "Test.Tap", [&](int index) { tapped.push_back(index); });
    // Fired out of list order, 4 before 0, so the result shows that each button carries its own
    // index and not a running count.
    list.itemValues[4].itemInfo->item_UI.itemBtn->onClick.Fire();
    list.itemValues[0].itemInfo->item_UI.itemBtn->onClick.Fire();
    EXPECT_EQ(tapped, (std::vector<int>{4, 0}));
    // The label given to AddTapHandlers comes back with the entry's index in brackets, and the
    // single element shows that one handler was added to the button.
    EXPECT_EQ(list.itemValues[4].itemInfo->item_UI.itemBtn->onClick.Describe(),
              (std::vector<std::string>{"Test.Tap(4)"}));
}

}  // namespace

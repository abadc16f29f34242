// Judging in the three modes: the opponent dressed in exactly the player's categories, the scores with
// the mode's accumulator start, the timed sequence from the complete button to the chest, the reward
// through the coin counter, the judges' breakdown, leaving with the loading bar and the analytics
// labels - and the faults mended: a second complete press, an empty sprite array.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ads/analytics_recorder.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "style_mode_fixture.h"
#include "styles/judge_breakdown.h"

namespace {
using namespace style_fixture;
using styles::ObjectRef;

// Dresses the player through taps, calls DressingDone as the complete button would, and steps time
// to watch the judging, once for each mode in AllModes. A test builds the scene with Build, alters
// sprites or adds components, and then calls Begin; BuildAndBegin serves where nothing needs
// altering. The helpers replace chance with known ranks, a one-sprite wardrobe and an outfit of
// first entries, and read back stars and analytics. Ranks and star rows belong to the mode and
// panels to its screen, while the balance and the analytics sit in shared objects outside both.
template <class Mode>
class Judging : public StyleModeTest<Mode> {
protected:
    // Picks the wardrobe: the Indian mode draws from eight categories, with no short dress, jeans,
    // glasses or pet, so a test that taps a dress has to choose it by this flag.
    static constexpr bool kIndian = std::is_same_v<Mode, styles::IndianStyle>;
    // Picks the accumulator start, 0 on the red carpet and 1 elsewhere, which decides who wins
    // when both sums are equal.
    static constexpr bool kRedCarpet = std::is_same_v<Mode, styles::RedCarpetStyle>;
    // The opponent can only draw entry 0 (rank 1) anywhere: one worn sprite per category.
    void OneSpriteEach() {
        // Only the sprites shrink, not the entries, so the player's ranks keep their full range:
        // Hairs entry 9 still scores 5 in the breakdown test. Call it after Build and before
        // DressingDone, when the opponent draws.
        for (const CategoryRow& row : this->mode->Rows()) row.worn->resize(1);
    }
    // A complete outfit of entry 0 in four categories (the long dress first), all of rank 1.
    void DressFirstEntries() {
        this->Tap("LongDress", 0);
        for (const char* category : {"Hairs", "Crown", "Shoes"}) this->Tap(category, 0);
    }
    // A null reference counts as not shown, so an expected false also covers an object the scene
    // never set.
    bool Shown(const ObjectRef& o) { return o && o->isShown(); }
    int StarsShown(const std::vector<ObjectRef>& stars) {
        int n = 0;
        // The stars must be set references, as isShown is called without the null check that Shown
        // makes.
        for (const ObjectRef& s : stars) n += s->isShown();
        return n;
    }
    // Flattens each event to operation, scene, identifier and value in recorded order, so a whole
    // run compares as one vector. The recorder is shared and keeps earlier events until it is
    // cleared.
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const ads::AnalyticsEvent& e : ads::AnalyticsRecorder::Shared().Events())
            out.push_back(e.operation + " " + e.sceneName + " " + e.identifier + " " + e.value);
        return out;
    }
};
TYPED_TEST_SUITE(Judging, AllModes, ModeNames);

TYPED_TEST(Judging, TheOpponentWearsExactlyThePlayersCategories) {
    auto& mode = this->BuildAndBegin();
    // A garment she is not wearing, left on by the scene, comes off in the full wardrobes.
    this->OpponentImage("LongDress").sceneObject().SetShown(true);
    this->Tap(this->kIndian ? "LongDress" : "ShortDress", 4);
    this->Tap("Crown", 9);
    this->Tap("Earrings", 1);
    mode.DressingDone();
    std::vector<std::string> worn;
    for (const CategoryRow& row : mode.Rows())
        if (this->Worn(**row.opponentImage)) worn.push_back(std::string(row.name));
    // The names follow the order of Rows(), not of the taps, so Earrings comes before Crown. The
    // short dress brings LongJeans along, which makes four categories out of three taps.
    const std::vector<std::string> expected = this->kIndian
        ? std::vector<std::string>{"Earrings", "LongDress", "Crown"}
        : std::vector<std::string>{"Earrings", "ShortDress", "LongJeans", "Crown"};
    EXPECT_EQ(worn, expected);
    // totalRank grows by five per category worn: 15 for the three Indian ones, 20 for the four
    // elsewhere.
    EXPECT_EQ(mode.totalRank, 5 * static_cast<int>(expected.size()));
}

// The opponent draws one index per worn category in the mode's own order, each from that category's
// sprites. Lists of different lengths make the order show: another order takes other ranks.
TYPED_TEST(Judging, TheOpponentDrawsInTheModesOrder) {
    const std::vector<std::string> order =
        this->kIndian ? std::vector<std::string>{"Crown", "Shade", "Purse", "Shoes", "Hairs", "Earrings", "Neckless",
                                                 "LongDress"}
                      : std::vector<std::string>{"Crown",     "Shade",    "Glasses",   "Purse",     "Shoes",
                                                 "Pet",       "Hairs",    "Earrings",  "Neckless",  "LongDress",
                                                 "LongJeans", "ShortDress", "ShortJeans"};
    std::map<std::string, int> lengths;
    int length = 6;
    // No two categories share a length: Crown has 6, and the last one has 13 in the Indian mode
    // (LongDress) or 18 in the others (ShortJeans).
    for (const std::string& category : order) lengths[category] = length++;
    auto& mode = this->BuildAndBegin(lengths);
    // Everything but the long dress and the short jeans in the full wardrobes (their short dress brings
    // the long jeans); everything in the Indian one.
    for (const std::string& category : order)
        if (this->kIndian || (category != "LongDress" && category != "ShortJeans" && category != "LongJeans"))
            this->Tap(category, 0);

    constexpr std::uint32_t kSeed = 20261224;
    // Makes the same draws the mode is expected to make: one Below(m) for each worn category, in
    // order. A category not worn is skipped without drawing, since an extra draw would shift all
    // the later ones.
    engine::Random::Seed(kSeed);
    std::map<std::string, int> expected;
    int sum = 0;
    for (const std::string& category : order)
        if (this->Rank(category) >= 0) {
            const int m = lengths.at(category);
            expected[category] = styles::StyleMode::GetRank(engine::Random::Below(m), m);
            sum += expected[category];
        }
    // Back to the same seed, so the mode receives the numbers just used. Nothing may draw between
    // this line and the judging.
    engine::Random::Seed(kSeed);
    mode.DressingDone();

    std::map<std::string, int> drawn;
    for (const styles::JudgedCategory& judged : mode.Judged()) drawn[std::string(judged.name)] = judged.opponentRank;
    EXPECT_EQ(drawn, expected);
    const int n = static_cast<int>(expected.size());
    // The average is rounded up and capped at 5. A sum of 24 over 8 categories gives (1 + 24 - 1)
    // / 8 + 1 = 4 with the start of 1, but (0 + 24 - 1) / 8 + 1 = 3 with the start of 0.
    EXPECT_EQ(mode.opponentRank, std::min(((this->kRedCarpet ? 0 : 1) + sum - 1) / n + 1, 5));
}

// Both girls wear four categories of rank 1, so both sums are 4. The opponent gets (1 + 4 - 1) / 4
// + 1 = 2 with the start of 1 and (0 + 4 - 1) / 4 + 1 = 1 with the start of 0. The player's 1
// therefore wins the tie on the red carpet and loses elsewhere.
TYPED_TEST(Judging, EqualSumsGoToTheOpponentExceptOnTheRedCarpet) {
    auto& mode = this->Build();
    this->OneSpriteEach();
    this->Begin();
    this->DressFirstEntries();
    this->Sounds();
    mode.DressingDone();
    EXPECT_EQ(mode.playerRank, 1);
    EXPECT_EQ(mode.opponentRank, this->kRedCarpet ? 1 : 2) << "the accumulator starts at " << !this->kRedCarpet;
    EXPECT_EQ(mode.totalRank, 20);

    AdsTest::Seconds(1.5 + 4.05);  // set-up, then the four-second bar
    EXPECT_EQ(this->StarsShown(mode.playerStars), 1);
    EXPECT_EQ(this->StarsShown(mode.opponenStars), mode.opponentRank);
    const bool won = this->kRedCarpet;
    EXPECT_EQ(this->Shown(this->Screen().playerWins), won);
    EXPECT_EQ(this->Shown(this->Screen().opponentWins), !won);
    EXPECT_EQ(this->Screen().betterLuck->enabled(), !won);
    // A win takes three seconds to reach the chest, one for the winner banner and two for the
    // particles; a loss takes one.
    AdsTest::Seconds(won ? 3.1 : 1.1);
    EXPECT_TRUE(this->Shown(this->Screen().chestPanel));
    EXPECT_EQ(this->Screen().rewardCoins->text, "You got 1000 Coins") << "a score of 1 pays 1000 either way";
    mode.ShowFinalPanel();
    EXPECT_TRUE(this->Shown(this->Screen().finalPanel));
    EXPECT_EQ(this->Shown(this->Screen().uiPanel), won) << "a loss hides the dressing controls";
}

// Counted from the press, the girls and their animators come at 1 s, the bar at 1.5 s and the
// decision at 5.5 s. The waits add up, so changing one moves every later check.
TYPED_TEST(Judging, TheSequenceFromTheCompleteButtonToTheChest) {
    auto& mode = this->Build();
    this->OneSpriteEach();
    // Each girl's own animator waits for the judging.
    std::vector<anim::MRS_Manager*> girlAnimators;
    for (const ObjectRef& girl : {mode.playerGirl, mode.opponentGirl}) {
        girlAnimators.push_back(girl->AddComponent<anim::MRS_Manager>());
        // Switched off first, so that finding them enabled later shows that the judging did it.
        girlAnimators.back()->SetEnabled(false);
    }
    this->Begin();
    this->Tap("LongDress", 0);
    this->Tap("Crown", 0);
    ASSERT_TRUE(this->Screen().completeBtn->interactable);
    mode.DressingDone();
    const StyleScreenUI& ui = this->Screen();
    EXPECT_FALSE(this->Shown(mode.playerGirl));
    EXPECT_FALSE(this->Shown(ui.itemCategoriesPanel));
    EXPECT_FALSE(this->Shown(ui.coinSlot));
    EXPECT_FALSE(this->Shown(ui.watchVideoBtn));
    EXPECT_TRUE(this->Shown(ui.fadeScreen));
    EXPECT_EQ(ui.backGround->sprite, mode.decisionBG);
    // This test sets up no ads manager, so the request shows only as a log line.
    EXPECT_TRUE(LogHasLineStartingWith("MyAdsManager Instance Not Found !")) << "the interstitial is asked for at once";

    AdsTest::Seconds(0.9);
    for (anim::MRS_Manager* animator : girlAnimators) EXPECT_FALSE(animator->enabled());
    AdsTest::Seconds(0.15);
    for (anim::MRS_Manager* animator : girlAnimators) EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(this->Shown(mode.playerGirl));
    EXPECT_TRUE(this->Shown(mode.opponentGirl));
    EXPECT_EQ(mode.zoomManager->movementProps.moveTime, 0.02f);
    EXPECT_FALSE(this->Shown(ui.decisionBar));
    AdsTest::Seconds(0.5);
    EXPECT_TRUE(this->Shown(ui.decisionBar));
    EXPECT_TRUE(mode.makeDecision);
    AdsTest::Seconds(2);
    // By now 3.55 s have passed since the press, 2.05 s of them on the four-second bar: a fill of
    // about 0.51, inside the tolerance.
    EXPECT_NEAR(ui.decisionFillBar->fillLevel, 0.5f, 0.03f);
    AdsTest::Seconds(2.05);
    EXPECT_FALSE(mode.makeDecision);
    EXPECT_FALSE(this->Shown(ui.decisionBar)) << "the bar's frame goes";
    // A two-category outfit of rank 1 each wins only on the red carpet.
    if (mode.PlayerWon()) {
        AdsTest::Seconds(1.05);
        EXPECT_FALSE(this->Shown(ui.playerWins));
        EXPECT_FALSE(this->Shown(mode.opponentGirl));
        EXPECT_TRUE(this->Shown(mode.finalParticles));
        EXPECT_EQ(mode.zoomManager->scaleProps.scaleTo, (engine::Vec3{0.85f, 0.85f, 0.85f}));
        AdsTest::Seconds(2);
        EXPECT_FALSE(this->Shown(mode.finalParticles));
    } else {
        AdsTest::Seconds(1.05);
    }
    EXPECT_TRUE(this->Shown(ui.chestPanel));
    EXPECT_TRUE(this->Shown(ui.closedChest));
    AdsTest::Seconds(1);
    EXPECT_FALSE(this->Shown(ui.closedChest));
}

TYPED_TEST(Judging, ASecondCompletePressCountsNothingMore) {
    auto& mode = this->BuildAndBegin();
    this->DressFirstEntries();
    mode.DressingDone();
    // The opponent draws from full sprite lists here, so her rank is not known beforehand and the
    // first result is kept for comparison. The press is then repeated at once, with the judging
    // still running, and again after 7 s, when the result is out. Counting the four categories
    // again would take totalRank from 20 to 40.
    const int total = mode.totalRank, player = mode.playerRank, opponent = mode.opponentRank;
    mode.DressingDone();
    EXPECT_EQ(mode.totalRank, total);
    EXPECT_EQ(mode.opponentRank, opponent);
    AdsTest::Seconds(7);
    mode.DressingDone();
    EXPECT_EQ(mode.totalRank, total);
    EXPECT_EQ(mode.playerRank, player);
    EXPECT_EQ(mode.opponentRank, opponent);
    EXPECT_EQ(this->StarsShown(mode.opponenStars), opponent);
}

TYPED_TEST(Judging, AWornCategoryWithoutSpritesScoresTheOpponentRankOne) {
    auto& mode = this->Build();
    // Only the sprites go; the entries stay, so Crown can still be tapped and ranked.
    this->Row("Crown").worn->clear();
    this->Begin();
    this->Tap("LongDress", 9);
    this->Tap("Crown", 9);  // her rank counts though nothing shows
    EXPECT_EQ(this->Rank("Crown"), 5);
    EXPECT_FALSE(this->Wears("Crown"));
    mode.DressingDone();
    EXPECT_EQ(mode.totalRank, 10);
    EXPECT_FALSE(this->OpponentWears("Crown"));
    EXPECT_TRUE(LogHasLineStartingWith(std::string(mode.TypeName()) + ": no worn sprites for Crown"));
    bool found = false;
    for (const styles::JudgedCategory& judged : mode.Judged())
        if (judged.name == "Crown") {
            found = true;
            EXPECT_EQ(judged.playerRank, 5);
            EXPECT_EQ(judged.opponentRank, 1);
        }
    EXPECT_TRUE(found);
}

TYPED_TEST(Judging, AnEmptyDrawnSlotLeavesHerImageButItsRankCounts) {
    auto& mode = this->Build();
    // The list keeps its length and only its slots are empty, so unlike a cleared list it still
    // gives the opponent an index to draw and a rank from it.
    for (engine::Sprite& sprite : *this->Row("Shoes").worn) sprite = {};
    this->Begin();
    this->Tap("LongDress", 0);
    this->Tap("Shoes", 0);
    mode.DressingDone();
    EXPECT_FALSE(this->OpponentWears("Shoes"));
    EXPECT_EQ(mode.Judged().size(), 2u);
    int sum = 0;
    for (const styles::JudgedCategory& judged : mode.Judged()) sum += judged.opponentRank;
    const int start = this->kRedCarpet ? 0 : 1;
    // The divisor stays 2 although the shoes do not show. With ranks adding up to 6, the start of
    // 1 gives 6 / 2 + 1 = 4 and the start of 0 gives 5 / 2 + 1 = 3.
    EXPECT_EQ(mode.opponentRank, std::min((start + sum - 1) / 2 + 1, 5));
}

TYPED_TEST(Judging, EveryChestPressPaysThroughTheCounterAndTheTopOfThePurseHolds) {
    auto& mode = this->BuildAndBegin();
    this->DressFirstEntries();
    mode.DressingDone();
    // Nine seconds outlast even a win, whose chest comes about 8.5 s after the press.
    AdsTest::Seconds(9);
    core::SaveData::Instance().Coins = 100;
    mode.AddCoins();
    EXPECT_TRUE(this->Shown(this->Screen().coinSlot));
    AdsTest::Seconds(1.5);
    // The first entries give a playerRank of 1, so the balance goes from 100 to 1100 and, with the
    // second press, to 2100.
    const int reward = mode.playerRank * 1000;
    EXPECT_EQ(core::SaveData::Instance().Coins, 100 + reward);
    EXPECT_EQ(this->SavedCoins(), 100 + reward);
    mode.AddCoins();  // the scene makes the chest payable once; the operation pays every time
    AdsTest::Seconds(1.5);
    EXPECT_EQ(this->SavedCoins(), 100 + 2 * reward);

    // Ten below the largest 32-bit value, a reward of 1000 would run 990 past it; the balance has
    // to stop at the maximum, in memory and in the save.
    core::SaveData::Instance().Coins = std::numeric_limits<std::int32_t>::max() - 10;
    mode.AddCoins();
    AdsTest::Seconds(1.5);
    EXPECT_EQ(core::SaveData::Instance().Coins, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(this->SavedCoins(), std::numeric_limits<std::int32_t>::max());
}

TYPED_TEST(Judging, TheBreakdownShowsBothRanksOfEveryCategoryWorn) {
    auto& mode = this->Build();
    this->OneSpriteEach();
    SceneObject* panel = World::Get().CreateObject("Breakdown");
    auto* breakdown = panel->AddComponent<styles::JudgeBreakdown>();
    breakdown->mode = &mode;
    // The second label serves Hairs although Hairs is the first category judged here, so labels go
    // by category and not by row. LongDress has no label and shows its own name.
    breakdown->labels = {"", "Hair"};
    for (int i = 0; i < 5; ++i) {
        styles::BreakdownRow row;
        row.root = World::Get().CreateObject("Row" + std::to_string(i), panel);
        row.label = World::Get().CreateObject("Label", row.root.get())->AddComponent<ui::Text>();
        for (int k = 0; k < 5; ++k) {
            row.playerStars.push_back(World::Get().CreateObject("P" + std::to_string(k), row.root.get()));
            row.opponentStars.push_back(World::Get().CreateObject("O" + std::to_string(k), row.root.get()));
        }
        breakdown->rows.push_back(row);
    }
    this->Begin();
    this->Tap("Hairs", 9);
    this->Tap("LongDress", 4);
    mode.DressingDone();
    AdsTest::Frames(2);
    EXPECT_TRUE(breakdown->categories.empty()) << "nothing before the result";
    AdsTest::Seconds(6);
    EXPECT_EQ(breakdown->categories, (std::vector<std::string>{"Hair", "LongDress"}));
    EXPECT_EQ(breakdown->playerRanks, (std::vector<std::int32_t>{5, 3}));
    EXPECT_EQ(breakdown->opponentRanks, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(breakdown->rows[0].label->text, "Hair");
    EXPECT_EQ(this->StarsShown(breakdown->rows[0].playerStars), 5);
    EXPECT_EQ(this->StarsShown(breakdown->rows[0].opponentStars), 1);
    EXPECT_TRUE(breakdown->rows[1].root->isShown());
    // Five rows were built and two are filled; a spare one is hidden.
    EXPECT_FALSE(breakdown->rows[2].root->isShown());
}

TYPED_TEST(Judging, LeavingFillsTheBarOverTheLoadTimeAndReportsTheModesLabels) {
    auto& mode = this->Build();
    mode.loadTime = 2;
    mode.previousScene = flow::Scenes::MyMainMenu;
    mode.nextScene = flow::Scenes::FashionStyle;
    this->Begin();
    const std::string label = this->kIndian ? "IndianStyle" : this->kRedCarpet ? "RedCarpetStyle" : "FashionStyle";
    EXPECT_EQ(this->Analytics(),
              (std::vector<std::string>{"EventStarted " + label + ":Started " + label + ":Started Started"}));
    // Leaves only the events of leaving for the comparison below.
    ads::AnalyticsRecorder::Shared().Clear();

    mode.Replay();
    EXPECT_EQ(mode.loadScene, "FashionStyle");
    EXPECT_TRUE(this->Shown(this->Screen().loadingPanel));
    EXPECT_FALSE(this->Shown(this->Screen().finalPanel));
    EXPECT_FALSE(this->Shown(this->Screen().uiPanel));
    // Replay aimed at nextScene; Home, pressed while the bar is already up, replaces that target
    // with previousScene. The later target is the one loaded, yet both presses report, hence two
    // Completed events.
    mode.Home();
    EXPECT_EQ(mode.loadScene, "MyMainMenu");
    AdsTest::Seconds(1.9);
    EXPECT_TRUE(mode.loadNow);
    // 1.9 s of the 2 s loadTime is 0.95. The further 0.2 s passes the end, and the scene changes.
    EXPECT_NEAR(this->Screen().fillBar->fillLevel, 0.95f, 0.02f);
    EXPECT_EQ(this->Analytics(),
              (std::vector<std::string>(2, "EventCompleted " + label + ":Completed " + label + ":Completed Completed")));
    AdsTest::Seconds(0.2);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyMainMenu");
}

}  // namespace

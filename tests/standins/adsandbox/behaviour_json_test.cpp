// The ad behaviour as QA and the driver set it: per network and format, checked as a whole.
#include "standins/adsandbox/behaviour_json.h"

#include <gtest/gtest.h>

#include "standins/adsandbox/behaviour.h"

namespace {

using adsandbox::BehaviourOf;
using adsandbox::Format;
using nlohmann::json;

// Feeds JSON commands to ApplyBehaviour and reads the result back through BehaviourOf. A command
// can be narrowed by network and format, and without them it reaches every one. The settings are
// static state shared with other tests, so they are reset on both sides of each test.
struct BehaviourJsonTest : ::testing::Test {
    void SetUp() override { adsandbox::ResetBehaviour(); }
    void TearDown() override { adsandbox::ResetBehaviour(); }
};

TEST_F(BehaviourJsonTest, DefaultsFillEverythingAfterAShortDelayAndCompleteRewardedVideos) {
    for (auto network : adsandbox::kNetworks) {
        const auto& b = BehaviourOf(network);
        for (const auto& f : b.formats) {
            EXPECT_TRUE(f.fill);
            EXPECT_GT(f.loadDelay, 0);
            // The ad tests wait one second for a load, which this upper bound makes long enough.
            EXPECT_LE(f.loadDelay, 1);
            EXPECT_EQ(f.show, adsandbox::ShowOutcome::Presents);
        }
        EXPECT_FALSE(b.initFails);
        EXPECT_EQ(b.rewardedEnding, adsandbox::RewardedEnding::Completed);
    }
}

TEST_F(BehaviourJsonTest, NetworkAndFormatNarrowWhatChanges) {
    // The lower-case name still finds Zephra. The three checks below cover the chosen pair,
    // another format of the same network, and the same format of the other network.
    ASSERT_EQ(adsandbox::ApplyBehaviour({{"cmd", "ads"}, {"network", "zephra"}, {"format", "rewarded"}, {"fill", false}}), "");
    EXPECT_FALSE(BehaviourOf("Zephra").For(Format::Rewarded).fill);
    EXPECT_TRUE(BehaviourOf("Zephra").For(Format::Interstitial).fill);
    EXPECT_TRUE(BehaviourOf("Korvo").For(Format::Rewarded).fill);

    ASSERT_EQ(adsandbox::ApplyBehaviour({{"fill", false}, {"loadDelay", 2}, {"show", "fails"}}), "");
    for (auto network : adsandbox::kNetworks)
        for (const auto& f : BehaviourOf(network).formats) {
            EXPECT_FALSE(f.fill);
            EXPECT_EQ(f.loadDelay, 2);
            EXPECT_EQ(f.show, adsandbox::ShowOutcome::Fails);
        }

    // The reset has to take effect before the other members of its command, or it would wipe the
    // Korvo values set beside it. The network member narrows those values but not the reset.
    ASSERT_EQ(adsandbox::ApplyBehaviour({{"reset", true}, {"network", "Korvo"}, {"rewardedEnding", "closedEarly"},
                                         {"rewardedSeconds", 3}, {"nativeImages", 0}, {"initDelay", 0}}),
              "");
    EXPECT_TRUE(BehaviourOf("Zephra").For(Format::Banner).fill);  // the reset reached every network
    EXPECT_EQ(BehaviourOf("Korvo").rewardedEnding, adsandbox::RewardedEnding::ClosedEarly);
    EXPECT_EQ(BehaviourOf("Korvo").rewardedSeconds, 3);
    EXPECT_EQ(BehaviourOf("Korvo").nativeImages, 0);
    EXPECT_EQ(BehaviourOf("Korvo").initDelay, 0);
}

TEST_F(BehaviourJsonTest, PlacementsAddFormatsForNewPlacementIds) {
    ASSERT_EQ(adsandbox::ApplyBehaviour({{"network", "Zephra"}, {"placements", {{"bonusVideo", "rewarded"}}}}), "");
    EXPECT_EQ(BehaviourOf("Zephra").placements.at("bonusVideo"), Format::Rewarded);
    EXPECT_EQ(adsandbox::BehaviourToJson()["Zephra"]["placements"]["bonusVideo"], "rewarded");
}

TEST_F(BehaviourJsonTest, AnyBadMemberRejectsTheWholeCommand) {
    // Each entry breaks one rule: an unknown name, a wrong type, a number out of range (0 rewarded
    // seconds, 9 native images), a misspelt key, or a command that is not an object.
    const json bad[] = {
        {{"network", "other"}},          {{"format", "video"}},         {{"fill", "no"}},
        {{"loadDelay", -1}},             {{"show", "sometimes"}},       {{"rewardedEnding", "never"}},
        {{"rewardedSeconds", 0}},        {{"nativeImages", 9}},         {{"placements", {{"x", "poster"}}}},
        {{"fil", false}},                json::array(),                 {{"reset", 1}},
    };
    for (const auto& settings : bad) {
        json withGoodPart = settings.is_object() ? settings : json(settings);
        // A valid member rides along with the bad one. If members were applied as they were read,
        // initDelay could end up as 9; the check below wants it still at its default, so
        // validation must finish before anything is written.
        if (withGoodPart.is_object()) withGoodPart["initDelay"] = 9;
        EXPECT_NE(adsandbox::ApplyBehaviour(withGoodPart), "") << withGoodPart.dump();
        EXPECT_EQ(BehaviourOf("Korvo").initDelay, adsandbox::NetworkBehaviour{}.initDelay) << withGoodPart.dump();
    }
}

}  // namespace

// The mediation rule for interstitials and rewarded videos: for each priority and each side loaded or not,
// what is shown and which loads start; and any other priority value showing nothing.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace {

using adsandbox::Format;

// One row of the rule: the first four fields set up the situation, the last three say what is
// expected. The two load fields are checked only for a side that starts out empty.
struct MediationCase {
    Format format;  // Interstitial or Rewarded
    int priority;   // 0 Korvo, 1 Zephra, anything else
    bool korvoLoaded;
    bool zephraLoaded;
    std::string shown;
    bool korvoLoadStarts;
    bool zephraLoadStarts;
};

// Test names may hold only letters, digits and underscores, so a minus sign is spelled out.
// Priority -1 with nothing loaded becomes Rewarded_PriorityMinus1_KorvoEmpty_ZephraEmpty.
std::string Name(const ::testing::TestParamInfo<MediationCase>& info) {
    const MediationCase& c = info.param;
    return std::string(c.format == Format::Rewarded ? "Rewarded" : "Interstitial") + "_Priority" +
           (c.priority < 0 ? "Minus" + std::to_string(-c.priority) : std::to_string(c.priority)) + (c.korvoLoaded ? "_KorvoLoaded" : "_KorvoEmpty") +
           (c.zephraLoaded ? "_ZephraLoaded" : "_ZephraEmpty");
}

class MediationTest : public AdsTest, public ::testing::WithParamInterface<MediationCase> {};

TEST_P(MediationTest, PicksTheNetworkAndStartsTheLoadsOfTheRule) {
    const MediationCase& c = GetParam();
    // Has to come before the manager is made ready, because its first loads decide which side
    // counts as loaded.
    Korvo().For(c.format).fill = c.korvoLoaded;
    Zephra().For(c.format).fill = c.zephraLoaded;
    ads::MyAdsManager* manager = ReadyManager();
    // The cast lets values outside the named priorities through, such as 2 and -1, for which
    // nothing may be shown or loaded.
    manager->adPriority = static_cast<ads::AdPriority>(c.priority);
    const bool rewarded = c.format == Format::Rewarded;
    auto korvoFlag = [&] { return rewarded ? manager->IsKorvoRewardedAvailable() : manager->IsKorvoInterstitialAvailable(); };
    auto zephraFlag = [&] { return rewarded ? manager->IsZephraRewardedAvailable() : manager->IsZephraInterstitialAvailable(); };
    ASSERT_EQ(korvoFlag(), c.korvoLoaded);
    ASSERT_EQ(zephraFlag(), c.zephraLoaded);

    // From here on every network fills, so a load the request started shows up as a set flag.
    Korvo().For(c.format).fill = true;
    Zephra().For(c.format).fill = true;
    if (rewarded)
        manager->ShowRewardedVideos();
    else
        manager->ShowInterstitialAds();
    Frames(1);
    EXPECT_EQ(OnScreen(), c.shown);
    EXPECT_EQ(Muted(), c.shown != "nothing");

    Seconds(1);
    // A side that was loaded from the start says nothing about new loads, since its flag was
    // already set. Only an empty side can show that the request began one.
    if (!c.korvoLoaded) {
        EXPECT_EQ(korvoFlag(), c.korvoLoadStarts) << "Korvo load";
    }
    if (!c.zephraLoaded) {
        EXPECT_EQ(zephraFlag(), c.zephraLoadStarts) << "Zephra load";
    }
    // The interstitial is still open at this point. Its replacement is loaded at the close, so the
    // flag stays down during the whole second.
    if (c.shown == "Korvo interstitial") {
        EXPECT_FALSE(korvoFlag()) << "a shown Korvo interstitial is no longer available";
    }
}

// The two priorities are not mirror images. With both sides empty, priority 0 starts only the
// Korvo load, while priority 1 starts both. When the preferred side is loaded, the other one is
// left alone even if it is empty.
std::vector<MediationCase> Cases() {
    std::vector<MediationCase> cases;
    for (Format f : {Format::Interstitial, Format::Rewarded}) {
        const std::string korvo = f == Format::Rewarded ? "Korvo rewarded" : "Korvo interstitial";
        const std::string zephra = f == Format::Rewarded ? "Zephra rewarded" : "Zephra interstitial";
        cases.push_back({f, 0, true, true, korvo, false, false});
        cases.push_back({f, 0, true, false, korvo, false, false});
        cases.push_back({f, 0, false, true, zephra, true, false});
        cases.push_back({f, 0, false, false, "nothing", true, false});
        cases.push_back({f, 1, true, true, zephra, false, false});
        cases.push_back({f, 1, false, true, zephra, false, false});
        cases.push_back({f, 1, true, false, korvo, false, true});
        cases.push_back({f, 1, false, false, "nothing", true, true});
        cases.push_back({f, 2, true, true, "nothing", false, false});
        cases.push_back({f, 2, false, false, "nothing", false, false});
        cases.push_back({f, -1, false, false, "nothing", false, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rule, MediationTest, ::testing::ValuesIn(Cases()), Name);

TEST_F(AdsTest, ZephraFirstWithZephraUninitialisedShowsKorvoWithoutAZephraLoad) {
    // Long enough that Zephra is still starting up when the manager is otherwise ready. Its
    // placements then count as unusable, and no load may be sent to them.
    Zephra().initDelay = 60;
    ads::MyAdsManager* manager = ReadyManager({{"adPriority", "Zephra"}});
    manager->ShowRewardedVideos();
    Frames(1);
    EXPECT_EQ(OnScreen(), "Korvo rewarded");
    manager->ShowZephraRewarded();
    EXPECT_FALSE(manager->IsZephraAdShowing()) << "the Zephra show paths return while its SDK is not ready";
}

}  // namespace

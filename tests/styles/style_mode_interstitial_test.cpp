// The interstitial gate of the dressing screen over time, in every mode: closed for the first 45 seconds,
// then one notice of 2 seconds and one interstitial after an item is put on, closed again for 45
// seconds; never with ads removed; closed for 2 seconds after a rewarded video; and which taps check it.
#include <gtest/gtest.h>

#include <string>

#include "standins/adsandbox/stage.h"
#include "style_mode_fixture.h"

namespace {
using namespace style_fixture;

template <class Mode>
class Gate : public StyleModeTest<Mode> {
protected:
    // The seconds since the controller's first frame.
    double SinceStart() const { return AdsTest::Now() - started_; }
    void RunTo(double secondsSinceStart) { AdsTest::Seconds(secondsSinceStart - SinceStart()); }
    void StartReady() {
        this->ReadyManager();
        this->BuildAndBegin();
        started_ = AdsTest::Now();
    }
    bool NoticeShown() { return this->Screen().AD_Panel->isShown(); }

private:
    double started_ = 0;
};
TYPED_TEST_SUITE(Gate, AllModes, ModeNames);

TYPED_TEST(Gate, FirstChanceAtFortyFiveSecondsThenANoticeThenTheAdThenFortyFiveMore) {
    this->StartReady();
    auto& mode = *this->mode;
    this->RunTo(44.9);
    this->Tap("Hairs", 1);
    EXPECT_FALSE(mode.canShowInterstitial);
    EXPECT_FALSE(this->NoticeShown());

    this->RunTo(45.1);
    ASSERT_TRUE(mode.canShowInterstitial);
    this->Tap("Crown", 2);
    EXPECT_FALSE(mode.canShowInterstitial) << "one interstitial per opening";
    EXPECT_TRUE(this->NoticeShown());
    AdsTest::Seconds(1.9);
    EXPECT_TRUE(this->NoticeShown());
    EXPECT_EQ(AdsTest::OnScreen(), "nothing");
    AdsTest::Seconds(0.2);
    EXPECT_FALSE(this->NoticeShown());
    AdsTest::Frames(2);
    EXPECT_EQ(AdsTest::OnScreen(), "Korvo interstitial");
    adsandbox::Stage::Close();
    AdsTest::Seconds(1);

    this->Tap("Shoes", 3);
    EXPECT_FALSE(this->NoticeShown()) << "the gate stays shut for 45 seconds";
    AdsTest::Seconds(45 - 3.2);
    EXPECT_FALSE(mode.canShowInterstitial);
    AdsTest::Seconds(0.3);
    EXPECT_TRUE(mode.canShowInterstitial);
}

TYPED_TEST(Gate, NeverWithAdsRemoved) {
    this->StartReady();
    core::SaveData::Instance().RemoveAds = true;
    this->RunTo(46);
    for (int i = 0; i < 5; ++i) this->Tap("Shoes", i);
    EXPECT_TRUE(this->mode->canShowInterstitial);
    EXPECT_FALSE(this->NoticeShown());
    AdsTest::Seconds(3);
    EXPECT_EQ(AdsTest::OnScreen(), "nothing");
}

TYPED_TEST(Gate, ARewardedVideoShutsTheOpenGateForTwoSeconds) {
    this->StartReady();
    auto& mode = *this->mode;
    this->RunTo(46);
    ASSERT_TRUE(mode.canShowInterstitial);
    mode.GetRewardedCoins();
    AdsTest::Frames(2);
    ASSERT_TRUE(adsandbox::Stage::Complete());
    AdsTest::Seconds(1);
    EXPECT_TRUE(mode.canShowInterstitial) << "behind the video the game waits";
    adsandbox::Stage::Close();
    ASSERT_GE(AdsTest::SecondsUntil([&] { return !mode.canShowInterstitial; }, 2), 0) << "the reward shuts it";
    AdsTest::Seconds(1.9);
    EXPECT_FALSE(mode.canShowInterstitial);
    AdsTest::Seconds(0.2);
    EXPECT_TRUE(mode.canShowInterstitial);
}

// Only an open gate is shut by a reward: a video watched while the first 45 seconds run starts no
// delay of its own, which would open the gate early.
TYPED_TEST(Gate, ARewardedVideoWhileTheGateIsShutLeavesItShutUntilItsTime) {
    this->StartReady();
    auto& mode = *this->mode;
    this->RunTo(10);
    mode.GetRewardedCoins();
    AdsTest::Frames(2);
    ASSERT_TRUE(adsandbox::Stage::Complete());
    AdsTest::Seconds(1);
    adsandbox::Stage::Close();
    AdsTest::Frames(1);
    ASSERT_EQ(mode.rewardType, catalogue::RewardType::none) << "the reward has arrived, on the first frame after the close";
    this->RunTo(20);
    EXPECT_FALSE(mode.canShowInterstitial);
    this->Tap("Hairs", 1);
    EXPECT_FALSE(this->NoticeShown());
    this->RunTo(44.9);
    EXPECT_FALSE(mode.canShowInterstitial);
    this->RunTo(45.1);
    EXPECT_TRUE(mode.canShowInterstitial);
}

// The complete button asks for an interstitial at once, without the gate or its notice; the facade
// drops it while ads are removed.
TYPED_TEST(Gate, CompletingAsksForAnInterstitialAtOnceWhateverTheGate) {
    this->StartReady();
    this->Tap("LongDress", 0);
    ASSERT_FALSE(this->mode->canShowInterstitial);
    this->mode->DressingDone();
    AdsTest::Frames(2);
    EXPECT_EQ(AdsTest::OnScreen(), "Korvo interstitial");
    EXPECT_FALSE(this->NoticeShown());
}

TYPED_TEST(Gate, CompletingWithAdsRemovedShowsNoInterstitial) {
    this->StartReady();
    core::SaveData::Instance().RemoveAds = true;
    this->Tap("LongDress", 0);
    this->mode->DressingDone();
    AdsTest::Seconds(3);
    EXPECT_EQ(AdsTest::OnScreen(), "nothing");
}

TYPED_TEST(Gate, ATapWithAMissingSpriteStillChecksTheGate) {
    this->ReadyManager();
    this->Build();
    (*this->Row("Hairs").worn)[4] = {};  // an empty slot in the sprite array
    this->Begin();
    AdsTest::Seconds(46);
    this->Tap("Hairs", 4);
    EXPECT_EQ(this->Rank("Hairs"), 3) << "the rank is recorded";
    EXPECT_FALSE(this->Wears("Hairs"));
    EXPECT_FALSE(this->mode->canShowInterstitial);
    EXPECT_TRUE(this->NoticeShown());
}

// A pet tapped past the end of the pet sprites: the fashion mode skips the gate, red carpet checks it.
template <class Mode>
class PetGate : public Gate<Mode> {};
TYPED_TEST_SUITE(PetGate, FullWardrobeModes, ModeNames);

TYPED_TEST(PetGate, APetPastItsSpritesChecksTheGateOnlyOnTheRedCarpet) {
    constexpr bool fashion = std::is_same_v<TypeParam, styles::FashionStyle>;
    this->ReadyManager();
    this->Build();
    this->Row("Pet").worn->resize(3);
    this->Begin();
    AdsTest::Seconds(46);
    this->Tap("Pet", 6);
    EXPECT_EQ(this->Rank("Pet"), 4);
    EXPECT_EQ(this->mode->canShowInterstitial, fashion);
    EXPECT_EQ(this->NoticeShown(), !fashion);
}

}  // namespace

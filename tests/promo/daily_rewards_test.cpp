// The daily reward component's day rules on a pinned clock: which day can be claimed when, what a missed
// day and a clock set back do, and that claims survive a restart in the preference store.
#include "promo/daily_rewards.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/world.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

using promo::DailyRewards;
using promo::ParseLocalTime;
using promo::WallClock;

// Plays the daily reward component through day after day on a pinned clock and checks which day it
// offers, how long it locks and what it stores. StartAt stands for a start of the game: it resets
// the engine, pins the clock and builds a fresh component, so what carries over from one start to
// the next is the preference store and the fixture's own records. ClaimAt adds a claim to such a
// start, and the tests chain these to build a history before they look. The last two suites need
// no engine and check the time texts alone, as formatted spans and as parsed dates.
std::int64_t At(const char* text) {
    const auto seconds = ParseLocalTime(text);
    EXPECT_TRUE(seconds) << text;
    return seconds.value_or(0);
}

// Starts and claims write into the same members of the fixture, so counts and claimed days add up
// over several starts. A test that looks at the claims of its last start alone clears `claimed`
// first.
class DailyRewardRules : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The pin is set through a static call and outlives the fixture object, so without this
        // the next test would begin on this test's clock.
        WallClock::Pin(std::nullopt);
        EngineTest::TearDown();
    }
    // A start of the game at `when`: a fresh component that reads the stored claims and the clock.
    DailyRewards& StartAt(const char* when) {
        engine::Engine::Reset();
        WallClock::Pin(At(when));
        auto* object = engine::World::Get().CreateObject("DailyRewards");
        auto* component = object->AddComponent<DailyRewards>();
        // The list has to be filled before the step below, because the component's start checks
        // the stored day against it. Day 1 gives 100 coins and day 7 gives 700, so an amount tells
        // which day it came from.
        for (int day = 1; day <= 7; ++day) component->rewards.push_back({"Coins", day * 100, {}});
        // Subscribed before the step, since the component reports its start during that step and a
        // later subscriber would miss it.
        component->onInitialize.Subscribe([this](bool error, std::string message) {
            ++initialized;
            initError = error;
            initMessage = std::move(message);
        });
        component->onClaimPrize.Subscribe([this](std::int32_t day) { claimed.push_back(day); });
        Step(1);
        return *component;
    }
    void ClaimAt(const char* when) {
        // The check needs a function that returns void, as a fatal gtest assertion leaves by a
        // plain return. It ends ClaimAt and not the calling test, which goes on without the claim
        // and is marked as failed.
        DailyRewards& r = StartAt(when);
        ASSERT_GT(r.availableReward, 0) << "nothing to claim at " << when;
        r.ClaimPrize();
    }

    TempDataFolder folder;
    int initialized = 0;
    // Starts as true, so a test that expects no error passes only after the handler has run and
    // stored false.
    bool initError = true;
    std::string initMessage;
    std::vector<std::int32_t> claimed;
};

TEST_F(DailyRewardRules, TheFirstClaimIsDayOneAndIsKeptInThePreferenceStore) {
    DailyRewards& r = StartAt("2026-12-24 10:00:00");
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(initError);
    EXPECT_EQ(r.availableReward, 1);
    EXPECT_EQ(r.lastReward, 0);
    EXPECT_EQ(r.GetTimeDifference(), 0);
    r.ClaimPrize();
    EXPECT_EQ(claimed, std::vector<std::int32_t>{1});
    EXPECT_EQ(r.availableReward, 0);
    EXPECT_EQ(r.lastReward, 1);
    // The first claim set availableReward to 0, and a claim in that state must raise no event, so
    // the list still holds one day.
    r.ClaimPrize();  // a second tap the same day
    EXPECT_EQ(claimed.size(), 1u);

    // A second store opened on the same file proves that the claim reached the disk and not just
    // the store in memory.
    storage::PreferenceStore reopened(storage::Preferences().File());
    EXPECT_EQ(reopened.GetInt(DailyRewards::kLastRewardKey), 1);
    EXPECT_EQ(reopened.GetInt(DailyRewards::kLastClaimDayKey), promo::DayOf(At("2026-12-24 10:00:00")));
}

// One history and what must hold at its end. debugTime is in seconds and is added to the clock,
// `last` is the day of the run claimed before, with 0 for a run that starts again, and secondsLeft
// is 0 in the cases where a day can be claimed.
struct DayCase {
    const char* name;
    std::vector<const char*> claims;  // each a start of the game that claims
    const char* checkAt;
    double debugTime;
    std::int32_t available, last;
    double secondsLeft;
};
// gtest finds this overload through the namespace of DayCase and prints the case name in messages
// in place of the raw bytes of the struct.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DayRules : public DailyRewardRules, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayRules, DecideWhatCanBeClaimed) {
    const DayCase& c = GetParam();
    for (const char* when : c.claims) ClaimAt(when);
    DailyRewards& r = StartAt(c.checkAt);
    // StartAt has already decided once with no offset, so the rules must be run again for
    // debugTime to count.
    r.debugTime = c.debugTime;
    r.CheckRewards();
    EXPECT_EQ(r.availableReward, c.available);
    EXPECT_EQ(r.lastReward, c.last);
    EXPECT_DOUBLE_EQ(r.GetTimeDifference(), c.secondsLeft);
}

// Claims on the 24th and 25th leave the 26th out, so the 27th offers day 1 again. With a claim on
// the 24th and the clock at noon on the 23rd, the next free day is the 25th: 12 hours to midnight
// and 24 more make 36. A year back, the lock ends at the clock's own next midnight, 14 hours after
// 10:00. The debug hour turns 22:30 into 23:30, which leaves 1800 seconds. After seven claims the
// list is used up and the eighth day begins at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayRules,
    ::testing::Values(
        DayCase{"sameDayLater", {"2026-12-24 10:00:00"}, "2026-12-24 23:59:59", 0, 0, 1, 1},
        DayCase{"justAfterMidnight", {"2026-12-24 23:59:00"}, "2026-12-25 00:00:00", 0, 2, 1, 0},
        DayCase{"nextEvening", {"2026-12-24 08:00:00"}, "2026-12-25 22:00:00", 0, 2, 1, 0},
        DayCase{"aMissedDayStartsTheRunAgain", {"2026-12-24 10:00:00", "2026-12-25 10:00:00"}, "2026-12-27 09:00:00",
                0, 1, 0, 0},
        DayCase{"clockSetBackADay", {"2026-12-24 10:00:00"}, "2026-12-23 12:00:00", 0, 0, 1, 36 * 3600},
        // A clock that reads before the last claim locks until its next day at most (the claim's own day excepted).
        DayCase{"clockSetBackAYear", {"2026-12-24 10:00:00"}, "2025-12-24 10:00:00", 0, 0, 1, 14 * 3600},
        DayCase{"theRunEndsAfterItsLastDay",
                {"2026-12-01 09:00:00", "2026-12-02 09:00:00", "2026-12-03 09:00:00", "2026-12-04 09:00:00",
                 "2026-12-05 09:00:00", "2026-12-06 09:00:00", "2026-12-07 09:00:00"},
                "2026-12-08 09:00:00", 0, 1, 0, 0},
        DayCase{"aDebugDayAhead", {"2026-12-24 10:00:00"}, "2026-12-24 11:00:00", 86400, 2, 1, 0},
        DayCase{"aDebugHourBeforeMidnight", {"2026-12-24 10:00:00"}, "2026-12-24 22:30:00", 3600, 0, 1, 1800},
        DayCase{"acrossTheYear", {"2026-12-31 23:00:00"}, "2027-01-01 00:30:00", 0, 2, 1, 0}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(DailyRewardRules, AClockSetBackNeverGivesASecondClaimForTheSameDay) {
    ClaimAt("2026-12-24 10:00:00");
    claimed.clear();
    // The second moment is the telling one: a lock cut down to the midnight after the 23rd would
    // open at 00:00:01 on the 24th, the day already claimed. The lock has to last through the end
    // of that day.
    for (const char* when : {"2026-12-23 23:00:00", "2026-12-24 00:00:01", "2026-12-24 23:59:59"}) {
        SCOPED_TRACE(when);
        StartAt(when).ClaimPrize();
        EXPECT_TRUE(claimed.empty()) << "claimed again";
    }
    // The first moment of the 25th is enough to open day 2, and the starts with the clock set back
    // have not broken the run.
    DailyRewards& r = StartAt("2026-12-25 00:00:00");
    r.ClaimPrize();
    EXPECT_EQ(claimed, std::vector<std::int32_t>{2}) << "the run goes on from the day after the claim";
}

// One claim with the clock set to the year 9999 used to lock the reward until that date.
TEST_F(DailyRewardRules, AClaimMadeWithTheClockInTheYear9999LocksOnlyUntilTheNextRealDay) {
    ClaimAt("9999-12-30 10:00:00");
    claimed.clear();
    // Two starts on the same day show that the lock has a fixed end: 14 hours are left at 10:00
    // and 6 hours at 18:00. A lock set anew from the moment of each start would fail the second
    // check.
    for (const char* when : {"2026-12-24 10:00:00", "2026-12-24 18:00:00"}) {
        SCOPED_TRACE(when);
        DailyRewards& r = StartAt(when);
        r.ClaimPrize();
        EXPECT_TRUE(claimed.empty()) << "no second claim on the day the clock came back";
        EXPECT_EQ(r.GetTimeDifference(), At("2026-12-25 00:00:00") - At(when)) << "the lock is kept across starts";
    }
    DailyRewards& next = StartAt("2026-12-25 00:00:01");
    EXPECT_EQ(next.availableReward, 2) << "the next real day goes on with the run";
    next.ClaimPrize();
    EXPECT_EQ(claimed, std::vector<std::int32_t>{2});
    // These two starts check that the claim of day 2 was stored under the real date. The rest of
    // the 25th is locked and the 26th offers day 3, so nothing of the year 9999 is left in the
    // rules.
    EXPECT_EQ(StartAt("2026-12-25 23:00:00").availableReward, 0);
    EXPECT_EQ(StartAt("2026-12-26 09:00:00").availableReward, 3);
}

TEST_F(DailyRewardRules, TheClockMovesOnWithFramesAcrossMidnight) {
    DailyRewards& r = StartAt("2026-12-24 23:59:00");
    r.ClaimPrize();
    EXPECT_DOUBLE_EQ(r.GetTimeDifference(), 60);
    // The pin is not touched again, so the time that passes comes from the frames: 59 times 60
    // frames are 59 seconds, which leaves one of the 60 before midnight.
    for (int frame = 0; frame < 59 * 60; ++frame) {
        Step(1);
        r.TickTime();
    }
    r.CheckRewards();
    EXPECT_EQ(r.availableReward, 0);
    // Thousands of small frame times are added up here, so the remainder is compared with a
    // tolerance.
    EXPECT_NEAR(r.GetTimeDifference(), 1, 1e-3);
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        r.TickTime();
    }
    // The rules are run again once the clock has reached midnight, before the offered day is read.
    r.CheckRewards();
    EXPECT_EQ(r.availableReward, 2);
    EXPECT_EQ(r.GetTimeDifference(), 0);
}

TEST_F(DailyRewardRules, ResetForgetsEveryClaimAndTheDebugOffset) {
    ClaimAt("2026-12-24 10:00:00");
    DailyRewards& r = StartAt("2026-12-25 10:00:00");
    r.ClaimPrize();
    // An offset of five days would show a missed day if it stayed, so the test checks debugTime
    // itself as well as the day offered.
    r.debugTime = 5 * 86400;
    r.Reset();
    EXPECT_EQ(r.debugTime, 0);
    EXPECT_EQ(r.lastReward, 0);
    // Day 1 can be claimed at once although day 2 was claimed on this same date, because the lock
    // is forgotten along with the run.
    EXPECT_EQ(r.availableReward, 1);
    // Looked up in a newly opened store, so the key has to be gone from the file too.
    EXPECT_FALSE(storage::PreferenceStore(storage::Preferences().File()).HasKey(DailyRewards::kLastClaimDayKey));
}

TEST_F(DailyRewardRules, AStoredDayOutsideTheListStartsTheRunAgain) {
    storage::Preferences().SetInt(DailyRewards::kLastRewardKey, 99);
    // The claim day is set to yesterday on purpose: with a valid stored day the run would go on,
    // so the restart can only come from the 99 and not from a missed day.
    storage::Preferences().SetInt(DailyRewards::kLastClaimDayKey, static_cast<std::int32_t>(promo::DayOf(At("2026-12-23 10:00:00"))));
    // Written out before StartAt resets the engine, so the new component finds these values as it
    // would after a real restart.
    storage::Preferences().Save();
    DailyRewards& r = StartAt("2026-12-24 10:00:00");
    EXPECT_EQ(r.lastReward, 0);
    EXPECT_EQ(r.availableReward, 1);
    EXPECT_TRUE(LogHasLineStartingWith("Daily rewards: stored day 99 does not fit the list"));
}

TEST_F(DailyRewardRules, RewardsOfDaysOutsideTheListAreEmpty) {
    DailyRewards& r = StartAt("2026-12-24 10:00:00");
    EXPECT_EQ(r.GetReward(1).reward, 100);
    EXPECT_EQ(r.GetReward(7).reward, 700);
    // Days count from 1, so 0 and 8 are the nearest values outside a list of seven. They must give
    // an empty reward and not a neighbour's.
    for (int day : {0, -1, 8}) {
        EXPECT_EQ(r.GetReward(day).reward, 0) << day;
        EXPECT_EQ(r.GetReward(day).unit, "") << day;
    }
}

struct SpanCase {
    double seconds;
    const char* text;
};

class TimeSpanText : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanText, ReadsAsHoursMinutesAndSeconds) {
    EXPECT_EQ(DailyRewards::GetFormattedTime(GetParam().seconds), GetParam().text);
}

// Parts of a second round up, so 0.2 shows as one second and 59.5 as a full minute, and a
// countdown reads zero only when it is over. Negative spans show as zero. Hours are not cut at a
// day, so 36 hours stay 36.
INSTANTIATE_TEST_SUITE_P(Cases, TimeSpanText,
                         ::testing::Values(SpanCase{0, "00:00:00"}, SpanCase{-5, "00:00:00"}, SpanCase{0.2, "00:00:01"},
                                           SpanCase{59.5, "00:01:00"}, SpanCase{3661, "01:01:01"},
                                           SpanCase{86399, "23:59:59"}, SpanCase{36 * 3600, "36:00:00"}),
                         [](const ::testing::TestParamInfo<SpanCase>& info) {
                             std::string name = info.param.text;
                             // gtest allows no colons in test names. The spans 0 and -5 share the
                             // text 00:00:00, and the prefix keeps their names apart, as two equal
                             // names would be refused.
                             std::erase(name, ':');
                             return (info.param.seconds < 0 ? "negative" : "s") + name;
                         });

// readBack is the parsed moment written out in full, so it shows the seconds that a shorter text
// left out. For invalid texts it is not looked at.
struct TimeText {
    const char* name;
    const char* text;
    bool valid;
    const char* readBack;
};
void PrintTo(const TimeText& c, std::ostream* os) { *os << c.name; }

class LocalTimeText : public ::testing::TestWithParam<TimeText> {};

TEST_P(LocalTimeText, ParsesOnlyRealMoments) {
    const auto seconds = ParseLocalTime(GetParam().text);
    // Fatal, so a wrong verdict on validity ends the case before the text is compared.
    ASSERT_EQ(seconds.has_value(), GetParam().valid);
    if (seconds) {
        EXPECT_EQ(promo::FormatLocalTime(*seconds), GetParam().readBack);
    }
}

// A date needs a time of day, while seconds may be missing and count as 0. Either a space or a T
// may stand between the two. Days are checked against the real calendar, so 29 February passes in
// 2028 and fails in 2026. Signs inside a field and characters after the end make the whole text
// invalid, and a moment before 1970 is still a valid one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalTimeText,
    ::testing::Values(TimeText{"full", "2026-12-24 23:59:30", true, "2026-12-24 23:59:30"},
                      TimeText{"withT", "2026-12-24T08:05", true, "2026-12-24 08:05:00"},
                      TimeText{"leapDay", "2028-02-29 12:00", true, "2028-02-29 12:00:00"},
                      TimeText{"beforeTheEpoch", "1969-12-31 23:00:00", true, "1969-12-31 23:00:00"},
                      TimeText{"notALeapYear", "2026-02-29 12:00", false, ""},
                      TimeText{"thirtyFirstOfApril", "2026-04-31 12:00", false, ""},
                      TimeText{"hour24", "2026-12-24 24:00", false, ""},
                      TimeText{"negativeHour", "2026-12-24 -1:30", false, ""},
                      TimeText{"negativeMinute", "2026-12-24 10:-5", false, ""},
                      TimeText{"negativeSecond", "2026-12-24 10:05:-1", false, ""},
                      TimeText{"dateOnly", "2026-12-24", false, ""},
                      TimeText{"trailing", "2026-12-24 10:00:00Z", false, ""},
                      TimeText{"words", "tomorrow", false, ""}),
    [](const ::testing::TestParamInfo<TimeText>& info) { return std::string(info.param.name); });

}  // namespace

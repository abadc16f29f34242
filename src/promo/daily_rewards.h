// The daily reward component: which reward of a run of consecutive days can be claimed now, when the next
// one can, and what has been claimed, kept in the preference store so it survives restarts. A panel beside
// it on the same object shows the days and turns claims into the game's currency.
//
// Day rules (calendar days of the device's local time, see wall_clock.h):
//  - the first claim ever is day 1 of the run;
//  - after a claim nothing more can be claimed until the next calendar day starts (local midnight);
//  - on the day right after a claim, the next day of the run can be claimed; after the last day of the
//    list the run starts again at day 1;
//  - a missed calendar day ends the run: the next claim is day 1 again;
//  - a clock that reads a day before the last claim was moved (back now, or forward at the claim): the day
//    of the last claim is never paid twice, but the lock lasts at most until the day after the first day
//    the clock was seen moved (kept in the store, so a claim made with the clock in the year 9999 locks
//    the reward until tomorrow, not until that year); that day continues the run like the day after a claim.
// The clock is read once when the component starts (and again when the app returns to the foreground) and
// then moves on by each frame's real time (TickTime); `debugTime` is added to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "promo/notification.h"
#include "promo/wall_clock.h"

namespace promo {

struct Reward {
    std::string unit;        // "Coins", or anything else the game shows
    std::int32_t reward = 0;  // the amount
    engine::Sprite sprite;
};
void Describe(engine::RecordBuilder<Reward>& r);

class DailyRewards : public engine::Component {
public:
    std::vector<Reward> rewards;  // day 1 first
    bool keepOpen = false;        // the panel stays open after a claim
    double debugTime = 0;         // seconds added to the clock (debug buttons, tests)

    // Filled by CheckRewards: the day that can be claimed now (0: none) and the last day claimed in this run.
    std::int32_t availableReward = 0;
    std::int32_t lastReward = 0;

    Notification<bool, std::string> onInitialize;  // error flag and message
    Notification<std::int32_t> onClaimPrize;      // the day claimed

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckRewards();
    // Claims today's reward, if one can be claimed: records the claim in the preference store, then raises
    // onClaimPrize with its day. A claim whose record cannot be written is taken back (logged): nothing
    // is raised and the day stays claimable.
    void ClaimPrize();
    // The reward of a day, counted from 1; an empty reward for a day outside the list.
    Reward GetReward(std::int32_t day) const;
    // Seconds until the next reward can be claimed (0 when one can be now).
    double GetTimeDifference() const;
    // A time span as the panel shows it: "HH:MM:SS" (hours beyond 24 when the clock was set back).
    static std::string GetFormattedTime(double seconds);
    // Moves the clock on by the frame's real time.
    void TickTime();
    // Forgets every claim and the debug offset.
    void Reset();

    void AdvanceDay() { debugTime += static_cast<double>(kSecondsPerDay); }
    void AdvanceHour() { debugTime += 3600; }
    // The clock as the component reads it now (local seconds), for the driver and tests.
    std::int64_t Now() const;
    bool initialized() const { return initialized_; }

    static constexpr const char* kLastClaimDayKey = "DailyRewardsLastClaimDay";
    static constexpr const char* kLastRewardKey = "DailyRewardsLastReward";
    static constexpr const char* kLockEndKey = "DailyRewardsClockMovedLockEndDay";

private:
    void Load();
    // Puts the claim state into the preference store's memory, then writes the store; false when the
    // write failed.
    bool Store();
    void Put();
    // The first day something can be claimed when the clock reads before the last claim.
    std::int64_t LockEnd() const;

    std::int64_t clockStart_ = 0;  // local seconds when the clock was read
    double elapsed_ = 0;           // seconds since then, summed by TickTime (small, so sums stay exact)
    std::optional<std::int64_t> lastClaimDay_;
    std::optional<std::int64_t> lockEndDay_;  // set while the clock reads before the last claim day
    bool initialized_ = false;
    bool announced_ = false;
    std::string clockError_;
    int foregroundListener_ = 0;
};

}  // namespace promo

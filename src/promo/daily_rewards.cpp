/*
 * Decides which daily reward can be claimed by comparing the current calendar day with the stored
 * day of the last claim. Start reads the clock and loads the record; from then on Now derives the
 * time from clockStart_, elapsed_ and debugTime, and the device's clock is read again only on
 * return to the foreground. CheckRewards turns this into availableReward and lastReward, and
 * ClaimPrize stores a claim before telling its listeners. The claim day, lock and run position are
 * put into the store together by Put.
 */
#include "promo/daily_rewards.h"

#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/storage/preferences.h"
#include "engine/time.h"

namespace promo {

void Describe(engine::RecordBuilder<Reward>& r) {
    r.Field("unit", &Reward::unit);
    r.Field("reward", &Reward::reward);
    r.Field("sprite", &Reward::sprite);
}

STYLEDUEL_COMPONENT(DailyRewards) {
    t.Field("rewards", &DailyRewards::rewards);
    t.Field("keepOpen", &DailyRewards::keepOpen);
    t.Field("debugTime", &DailyRewards::debugTime);
    t.Field("availableReward", &DailyRewards::availableReward);
    t.Field("lastReward", &DailyRewards::lastReward);
    t.Method("CheckRewards", &DailyRewards::CheckRewards);
    t.Method("ClaimPrize", &DailyRewards::ClaimPrize);
    t.Method("Reset", &DailyRewards::Reset);
    t.Method("AdvanceDay", &DailyRewards::AdvanceDay);
    t.Method("AdvanceHour", &DailyRewards::AdvanceHour);
}

void DailyRewards::Start() {
    if (const auto now = WallClock::NowLocal()) {
        clockStart_ = *now;
        // Load comes before CheckRewards, which judges by the loaded claim day. If the clock
        // cannot be read, initialized_ stays false and CheckRewards offers nothing.
        Load();
        initialized_ = true;
        CheckRewards();
    } else {
        clockError_ = "the device's clock cannot be read";
        engine::Log("Daily rewards: " + clockError_);
    }
    // After being away the clock is read again: frames do not run while the app is in the background.
    foregroundListener_ = engine::App::AddForegroundListener([this] {
        if (const auto now = WallClock::NowLocal(); now && initialized_) {
            clockStart_ = *now;
            // Zeroed with the new clockStart_, or the seconds already summed would count twice.
            // debugTime is kept.
            elapsed_ = 0;
        }
    });
}

// Raised on the first frame after every Start of the object has run, so a panel beside this component
// hears it whatever order the two start in.
void DailyRewards::Update() {
    if (announced_) return;
    announced_ = true;
    onInitialize.Raise(!initialized_, clockError_);
}

void DailyRewards::OnDestroy() {
    if (foregroundListener_) engine::App::RemoveForegroundListener(foregroundListener_);
}

std::int64_t DailyRewards::Now() const { return clockStart_ + static_cast<std::int64_t>(std::floor(elapsed_ + debugTime)); }

void DailyRewards::TickTime() { elapsed_ += engine::Time::realFrameTime(); }

void DailyRewards::Load() {
    auto& prefs = storage::Preferences();
    lastClaimDay_.reset();
    if (prefs.HasKey(kLastClaimDayKey)) lastClaimDay_ = prefs.GetInt(kLastClaimDayKey);
    lastReward = prefs.GetInt(kLastRewardKey, 0);
    lockEndDay_.reset();
    // A lock is loaded only together with a claim day, because LockEnd dereferences lastClaimDay_.
    if (prefs.HasKey(kLockEndKey) && lastClaimDay_) lockEndDay_ = prefs.GetInt(kLockEndKey);
    // A stored day 7 with a list of 5 is reset to 0; lastClaimDay_ stays, so this does not open a
    // second claim on the same day.
    if (lastReward < 0 || static_cast<std::size_t>(lastReward) > rewards.size() || (lastReward > 0 && !lastClaimDay_)) {
        engine::Log("Daily rewards: stored day " + std::to_string(lastReward) + " does not fit the list; the run starts again");
        lastReward = 0;
    }
}

void DailyRewards::Put() {
    auto& prefs = storage::Preferences();
    if (lastClaimDay_) prefs.SetInt(kLastClaimDayKey, static_cast<std::int32_t>(*lastClaimDay_));
    else prefs.DeleteKey(kLastClaimDayKey);
    if (lockEndDay_) prefs.SetInt(kLockEndKey, static_cast<std::int32_t>(*lockEndDay_));
    else prefs.DeleteKey(kLockEndKey);
    prefs.SetInt(kLastRewardKey, lastReward);
}

bool DailyRewards::Store() {
    Put();
    return storage::Preferences().Save();
}

// Needs lastClaimDay_ to be set. With a claim on day 100 and the clock at 99, the lock of 100 is
// the claim day itself, so 101 is returned.
std::int64_t DailyRewards::LockEnd() const {
    // The day of the last claim itself is never paid twice.
    return lockEndDay_ && *lockEndDay_ != *lastClaimDay_ ? *lockEndDay_ : *lastClaimDay_ + 1;
}

void DailyRewards::CheckRewards() {
    availableReward = 0;
    if (!initialized_ || rewards.empty()) return;
    const std::int64_t today = DayOf(Now());
    if (!lastClaimDay_) {
        lastReward = 0;
        availableReward = 1;
    } else if (today == *lastClaimDay_ + 1) {
        if (static_cast<std::size_t>(lastReward) >= rewards.size()) lastReward = 0;  // the run was complete
        availableReward = lastReward + 1;
    } else if (today > *lastClaimDay_ + 1) {
        lastReward = 0;  // a day was missed
        availableReward = 1;
    } else if (today < *lastClaimDay_) {
        // The clock was moved: the lock ends with tomorrow at the latest, kept so later starts agree.
        if (!lockEndDay_ || *lockEndDay_ > today + 1) {
            lockEndDay_ = today + 1;
            if (!Store()) engine::Log("Daily rewards: the clock reads before the last claim; the lock could not be stored");
        }
        // An existing lock only moves earlier. Claimed on day 100 with the clock now at 90, it
        // becomes 91; on day 91 it stays and the run continues; if the next check comes on day 95,
        // past the lock, the run restarts at day 1.
        const std::int64_t end = LockEnd();
        if (today == end) {
            if (static_cast<std::size_t>(lastReward) >= rewards.size()) lastReward = 0;
            availableReward = lastReward + 1;
        } else if (today > end) {
            lastReward = 0;
            availableReward = 1;
        }
    }
    // Otherwise today is the day of the last claim: nothing yet.
}

void DailyRewards::ClaimPrize() {
    // Judged afresh, as midnight may have passed since availableReward was last computed.
    CheckRewards();
    if (availableReward <= 0) {
        engine::Log("Daily rewards: nothing to claim today");
        return;
    }
    const std::int32_t day = availableReward;
    const std::int32_t keptReward = lastReward;
    const auto keptDay = lastClaimDay_, keptLockEnd = lockEndDay_;
    lastReward = day;
    lastClaimDay_ = DayOf(Now());
    lockEndDay_.reset();
    availableReward = 0;
    // On failure the old state goes back into the store's memory through Put, and CheckRewards
    // offers the day again; DailyRewardsInterface::Claim recognises the failure by that.
    if (!Store()) {
        lastReward = keptReward;
        lastClaimDay_ = keptDay;
        lockEndDay_ = keptLockEnd;
        Put();
        CheckRewards();
        engine::Log("Daily rewards: the claim of day " + std::to_string(day) +
                    " could not be recorded; nothing is paid and the day stays claimable");
        return;
    }
    onClaimPrize.Raise(day);
}

Reward DailyRewards::GetReward(std::int32_t day) const {
    if (day < 1 || static_cast<std::size_t>(day) > rewards.size()) return {};
    return rewards[static_cast<std::size_t>(day - 1)];
}

double DailyRewards::GetTimeDifference() const {
    if (!initialized_ || availableReward > 0 || !lastClaimDay_) return 0;
    const std::int64_t today = DayOf(Now());
    const std::int64_t nextDay = today < *lastClaimDay_ ? LockEnd() : *lastClaimDay_ + 1;
    // Subtracting as integers first leaves a small number, so fractions of a second survive. A
    // clock started at 23:00 on the claim day gives 3600, less elapsed_ and debugTime.
    const double next = static_cast<double>(nextDay * kSecondsPerDay - clockStart_);
    const double left = next - (elapsed_ + debugTime);
    return left > 0 ? left : 0;
}

std::string DailyRewards::GetFormattedTime(double seconds) {
    // Rounded up, so 0.2 shows 00:00:01 and zeros appear only when nothing is left; 90061 gives
    // 25:01:01.
    const auto whole = static_cast<long long>(std::ceil(seconds > 0 ? seconds : 0));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// With the claims gone, the closing CheckRewards makes day 1 claimable if the component is
// initialized and has rewards.
void DailyRewards::Reset() {
    lastReward = 0;
    lastClaimDay_.reset();
    lockEndDay_.reset();
    debugTime = 0;
    Store();
    CheckRewards();
}

}  // namespace promo

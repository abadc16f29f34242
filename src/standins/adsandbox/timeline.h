// Timed callbacks of an ad SDK on an injected clock (seconds of real time). The SDK's per-frame pump runs
// whatever has come due, in order of due time and then of scheduling, so fixed time steps give fixed results.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace adsandbox {

class Timeline {
public:
    using Clock = std::function<double()>;
    using Id = std::uint64_t;

    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    // Pending actions may hold ads whose destruction cancels their timers here: they go before the map does.
    ~Timeline() { Clear(); }

    // An empty clock means the process's steady clock.
    void SetClock(Clock clock);
    double Now() const;

    // Runs the action at the first pump at or after Now() + delay. Returns an id for Cancel (never 0).
    Id After(double delay, std::function<void()> action);
    void Cancel(Id id);
    // Runs every due action, including ones scheduled by those actions that are already due.
    void Pump();
    // Drops every pending action (and any an action's destruction schedules).
    void Clear();
    std::size_t Pending() const { return due_.size(); }

private:
    Clock clock_;
    std::map<std::pair<double, Id>, std::function<void()>> due_;
    Id last_ = 0;
};

}  // namespace adsandbox

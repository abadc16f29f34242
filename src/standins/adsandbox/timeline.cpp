// Due-time ordered callbacks for the ad SDKs.
#include "standins/adsandbox/timeline.h"

#include <chrono>

namespace adsandbox {

void Timeline::SetClock(Clock clock) { clock_ = std::move(clock); }

double Timeline::Now() const {
    if (clock_) return clock_();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Timeline::Id Timeline::After(double delay, std::function<void()> action) {
    Id id = ++last_;
    due_.emplace(std::pair{Now() + (delay > 0 ? delay : 0), id}, std::move(action));
    return id;
}

// An action may hold the last reference to an ad whose destruction cancels timers: actions are always
// taken out of the map before they are destroyed.
void Timeline::Cancel(Id id) {
    for (auto it = due_.begin(); it != due_.end(); ++it) {
        if (it->first.second == id) {
            auto dropped = std::move(it->second);
            due_.erase(it);
            return;
        }
    }
}

void Timeline::Pump() {
    // A hair of slack so a delay reached by summing fixed frame steps (30 x 1/60 for 0.5 s) is due on time.
    const double now = Now() + 1e-9;
    while (!due_.empty() && due_.begin()->first.first <= now) {
        auto action = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        action();
    }
}

void Timeline::Clear() {
    while (!due_.empty()) {
        auto dropped = std::move(due_);
        due_.clear();
    }
}

}  // namespace adsandbox

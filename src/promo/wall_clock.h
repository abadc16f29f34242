// The date and time of day daily rewards count in: the device's local time, or a moment pinned by tests
// or the automation driver that then moves on with the engine's real time, so every day rule (midnight,
// a missed day, a clock set back) runs exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace promo {

inline constexpr std::int64_t kSecondsPerDay = 86'400;

class WallClock {
public:
    // Local time as seconds since 1970-01-01 00:00 (UTC plus the device's offset); none when the device's
    // clock cannot be read.
    static std::optional<std::int64_t> NowLocal();
    // From now on the clock reads `localSeconds` plus the real time that passes in the engine; none
    // returns to the device's clock.
    static void Pin(std::optional<std::int64_t> localSeconds);
};

// The calendar day of a local time (days since 1970-01-01; earlier moments give negative days).
std::int64_t DayOf(std::int64_t localSeconds);
// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DDTHH:MM:SS", seconds optional) as local seconds; none when malformed.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);
// The same form back, for logs and the driver.
std::string FormatLocalTime(std::int64_t localSeconds);

}  // namespace promo

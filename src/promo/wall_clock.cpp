/*
 * Keeps local time as one count of seconds since 1970-01-01 00:00 on the local calendar, and
 * converts it to and from text. NowLocal reads the system clock unless Pin has set a moment, which
 * then runs on with the engine's real time. The two civil-date helpers carry the calendar work for
 * reading the clock, parsing and formatting.
 */
#include "promo/wall_clock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/time.h"

namespace promo {

namespace {
struct Pinned {
    std::int64_t localSeconds;
    double atRealTime;
};
std::optional<Pinned>& PinnedMoment() {
    // One value for the whole program, shared by Pin and NowLocal and created on first use.
    static std::optional<Pinned> pinned;
    return pinned;
}

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the very end of a year that starts in March.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31 and May (306 + 2) / 5
    // = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    // Division truncates toward zero, so negative values are shifted first to land in the era
    // below.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing. On the last day of an era, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399; without the final term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}
}  // namespace

std::optional<std::int64_t> WallClock::NowLocal() {
    if (const auto& pinned = PinnedMoment()) {
        const double passed = engine::Time::realSeconds() - pinned->atRealTime;
        // Whole seconds only, and never earlier than the pinned moment.
        return pinned->localSeconds + static_cast<std::int64_t>(passed > 0 ? passed : 0);
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local)) return std::nullopt;
    // The local clock fields are counted as they read, with no zone offset, so a daylight saving
    // change shifts the result by an hour.
    return DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) * kSecondsPerDay +
           local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
}

void WallClock::Pin(std::optional<std::int64_t> localSeconds) {
    if (localSeconds) PinnedMoment() = Pinned{*localSeconds, engine::Time::realSeconds()};
    else PinnedMoment().reset();
}

std::int64_t DayOf(std::int64_t localSeconds) {
    // Rounds down before 1970 as well: second -1 belongs to day -1, not to day 0.
    return localSeconds >= 0 ? localSeconds / kSecondsPerDay : -((-localSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    const char separators[] = {'-', '-', ' ', ':', ':'};
    std::size_t at = 0;
    int count = 0;
    for (; count < 6; ++count) {
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        if (begin == end || *begin < '0' || *begin > '9') return std::nullopt;  // digits only, no sign
        auto [ptr, ec] = std::from_chars(begin, end, parts[count]);
        if (ec != std::errc{} || ptr == begin) return std::nullopt;
        at = static_cast<std::size_t>(ptr - text.data());
        // Text may end after any number; count then holds that number's index, and the check after
        // the loop decides whether enough was given.
        if (at == text.size()) break;
        const char want = separators[count < 5 ? count : 4];
        // Anything after the seconds is refused, and a "T" may stand in place of the space before
        // the hour.
        if (count >= 5 || !(text[at] == want || (count == 2 && text[at] == 'T'))) return std::nullopt;
        ++at;
    }
    if (count < 4) return std::nullopt;  // at least the date, the hour and the minute
    const int y = parts[0], mo = parts[1], d = parts[2], h = parts[3], mi = parts[4], s = parts[5];
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::int64_t yy = 0;
    unsigned mm = 0, dd = 0;
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    CivilFromDays(days, yy, mm, dd);
    // A day past the month's end rolls over, so 31 April comes back as 1 May and the day differs.
    if (dd != static_cast<unsigned>(d)) return std::nullopt;  // 31 April and the like
    return days * kSecondsPerDay + h * 3600LL + mi * 60LL + s;
}

std::string FormatLocalTime(std::int64_t localSeconds) {
    const std::int64_t day = DayOf(localSeconds);
    // DayOf rounds down, so this is never negative: second -1 prints as 1969-12-31 23:59:59.
    const std::int64_t inDay = localSeconds - day * kSecondsPerDay;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(day, y, m, d);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                  static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                  static_cast<long long>(inDay % 60));
    return text;
}

}  // namespace promo

// Driver command {"cmd":"clock"}: the wall clock daily rewards count in, as "local" ("YYYY-MM-DD HH:MM:SS").
// {"cmd":"clock","local":"2026-12-24 23:59:00"} pins it to that moment, from which it moves on with the
// driver's steps; {"cmd":"clock","local":null} returns to the device's clock. Components read the clock
// when they start, so pin it before the scene's first frame or reload the scene.
#include "engine/automation/driver_commands.h"
#include "promo/wall_clock.h"

namespace promo {

namespace {
const automation::DriverCommand clock{"clock", [](const nlohmann::json& command) {
    if (auto local = command.find("local"); local != command.end()) {
        if (local->is_null()) {
            promo::WallClock::Pin(std::nullopt);
        } else {
            const auto seconds = local->is_string() ? promo::ParseLocalTime(local->get<std::string>()) : std::nullopt;
            if (!seconds) throw automation::CommandError("local needs a time as \"YYYY-MM-DD HH:MM:SS\"");
            promo::WallClock::Pin(seconds);
        }
    }
    const auto now = promo::WallClock::NowLocal();
    return nlohmann::json{{"local", now ? nlohmann::json(promo::FormatLocalTime(*now)) : nlohmann::json(nullptr)}};
}};
}  // namespace

}  // namespace promo

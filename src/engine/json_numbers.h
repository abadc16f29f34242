// Numbers read from JSON (scene data, save files, preferences, driver commands). The parser keeps large
// positive numbers in an unsigned form, and comparing that form with a signed bound wraps above 2^63, so
// each form is checked on its own: a number that does not fit is refused, never wrapped. Fractional
// numbers are refused when the target cannot hold them (1e39 would be a float's infinity).
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace engine {

// A JSON integer (signed or unsigned) that fits a long long; fractions and floats give nothing.
template <class Json>
std::optional<long long> JsonInteger(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.template get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (value.is_number_integer()) return value.template get<long long>();
    return std::nullopt;
}

// As JsonInteger, and also floats with no fraction (7.0) up to 2^53.
template <class Json>
std::optional<long long> JsonWholeNumber(const Json& value) {
    if (value.is_number_float()) {
        const double d = value.template get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) return static_cast<long long>(d);
        return std::nullopt;
    }
    return JsonInteger(value);
}

// A JSON number that `F` holds as a finite value (the parser reads 1e400 as infinity).
template <class F, class Json>
std::optional<F> JsonFinite(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) return std::nullopt;
    return static_cast<F>(d);
}

}  // namespace engine

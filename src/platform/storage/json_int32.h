// Whole numbers read from JSON that comes from outside the program: a value is taken as a 32-bit int only
// when it really fits. The parser keeps large positive numbers in an unsigned form, and comparing that form
// with a signed bound wraps above 2^63, so the range is checked on each form separately.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace storage {

// The value as an int32, or none when it is not a whole number or lies outside the int32 range.
inline std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

}  // namespace storage

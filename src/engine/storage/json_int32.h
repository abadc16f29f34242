// Whole numbers from saved files taken as 32-bit ints only when they really fit (see json_numbers.h).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/json_numbers.h"

namespace storage {

// The value as an int32, or none when it is not a whole number or lies outside the int32 range.
inline std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value) {
    const std::optional<long long> number = engine::JsonInteger(value);
    if (!number || !std::in_range<std::int32_t>(*number)) return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

}  // namespace storage

#include "core/coins.h"

#include <algorithm>
#include <limits>

namespace core {

namespace coins {

std::int32_t Add(std::int32_t balance, std::int64_t amount) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    // Both operands fit in 33 bits after the clamp, so the sum cannot overflow 64 bits.
    const std::int64_t sum = std::int64_t{balance} + std::clamp<std::int64_t>(amount, -2 * kTop, 2 * kTop);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kTop));
}

bool CanPay(std::int32_t balance, std::int32_t price) { return price >= 0 && balance >= price; }

bool Pay(std::int32_t& balance, std::int32_t price) {
    if (!CanPay(balance, price)) return false;
    balance -= price;
    return true;
}

}  // namespace coins

}  // namespace core

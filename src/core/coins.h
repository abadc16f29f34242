// Coin arithmetic, in one place: the balance is a 32-bit count that never wraps. Rewards stop at the
// largest balance; a price is paid only when the balance covers it. Every reward, price and video pays
// through here.
#pragma once

#include <cstdint>

namespace core {

namespace coins {

// `balance` + `amount`, held inside [0, INT32_MAX]: a reward on a full purse stops at the top, a
// negative amount never takes the balance below zero.
std::int32_t Add(std::int32_t balance, std::int64_t amount);

// Whether `balance` covers `price` (a price below zero is never payable).
bool CanPay(std::int32_t balance, std::int32_t price);

// Takes `price` from `balance` when it covers it and says whether it did; otherwise changes nothing.
bool Pay(std::int32_t& balance, std::int32_t price);

}  // namespace coins

}  // namespace core

// Coin arithmetic: rewards stop at the largest balance, payments need a covering balance.
#include "core/coins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Two tables drive these checks: one feeds Add through a parameterised suite, the other runs Pay
// and CanPay side by side. Balances are 32-bit while added amounts are 64-bit, so both ends of
// each range are tried.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

struct AddCase {
    const char* name;
    std::int32_t balance;
    std::int64_t amount;
    std::int32_t expected;
};

class CoinsAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(CoinsAdd, StaysInsideTheBalanceRange) {
    EXPECT_EQ(core::coins::Add(GetParam().balance, GetParam().amount), GetParam().expected);
}

// NearTheTop would reach 2147484547, 900 past kTop, so it is capped. HugeAmount would overflow
// even a 64-bit sum, so Add has to limit the amount before or without adding.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinsAdd,
    ::testing::Values(AddCase{"Plain", 2000, 100, 2100}, AddCase{"NearTheTopStopsThere", 2147483547, 1000, kTop},
                      AddCase{"VideoOnAFullPurse", kTop, 3000, kTop}, AddCase{"ExactlyToTheTop", kTop - 5, 5, kTop},
                      AddCase{"HugeAmount", 10, std::numeric_limits<std::int64_t>::max(), kTop},
                      AddCase{"NegativeStopsAtZero", 50, -80, 0},
                      AddCase{"HugeNegative", kTop, std::numeric_limits<std::int64_t>::min(), 0},
                      AddCase{"Zero", 7, 0, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoinsPay, TakesThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        std::int32_t balance, price;
        bool paid;
        std::int32_t after;
    };
    for (const Case& c : {Case{500, 500, true, 0}, Case{499, 500, false, 499}, Case{2000, 0, true, 2000},
                          Case{100, -5, false, 100}, Case{kTop, kTop, true, 0}}) {
        // Pay changes its argument, so it works on a copy. CanPay then gets the original balance:
        // after 500 pays 500 the copy holds 0.
        std::int32_t balance = c.balance;
        EXPECT_EQ(core::coins::Pay(balance, c.price), c.paid) << c.balance << " pays " << c.price;
        EXPECT_EQ(balance, c.after) << c.balance << " pays " << c.price;
        EXPECT_EQ(core::coins::CanPay(c.balance, c.price), c.paid);
    }
}

}  // namespace

// What the next rewarded video watched to its end grants, on the screens that offer videos for more than
// one thing (the style modes, mode selection): nothing, the entry the player tapped, or coins.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace catalogue {

enum class RewardType : std::int32_t { none, SelectionItem, Coins };
constexpr auto EnumNames(RewardType) { return std::array<std::string_view, 3>{"none", "SelectionItem", "Coins"}; }

}  // namespace catalogue

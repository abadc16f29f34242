// Zephra's published identifiers for development: a test game and the placements every game starts with.
#pragma once

namespace zephra::test_ids {

inline constexpr char kGameId[] = "1000001";
inline constexpr char kBanner[] = "banner";
inline constexpr char kInterstitial[] = "video";
inline constexpr char kRewarded[] = "rewardedVideo";

}  // namespace zephra::test_ids

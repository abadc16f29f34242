// Korvo's published test identifiers: units that always serve test ads, and the request keyword that turns
// any unit's traffic into test traffic. Apps use them during development so no live impression is counted.
#pragma once

namespace korvo::test_ids {

inline constexpr char kApp[] = "kv-app-test~7000000000";
inline constexpr char kBanner[] = "kv-test/7000000000/banner";
inline constexpr char kInterstitial[] = "kv-test/7000000000/interstitial";
inline constexpr char kRewarded[] = "kv-test/7000000000/rewarded";
inline constexpr char kNative[] = "kv-test/7000000000/native";
inline constexpr char kAppOpen[] = "kv-test/7000000000/appopen";
inline constexpr char kKeyword[] = "korvo-test-traffic";

}  // namespace korvo::test_ids

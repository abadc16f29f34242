// Reads and writes the ad behaviour as JSON, for the automation driver and QA settings files.
//   {"network":"Korvo"|"Zephra" (default: both), "format":"rewarded" (default: every format),
//    "fill":false, "loadDelay":2, "show":"presents"|"fails"|"neverStarts",
//    "initDelay":1, "initFails":true, "rewardedEnding":"completed"|"skipped"|"closedEarly",
//    "rewardedSeconds":5, "nativeImages":0, "placements":{"bonusVideo":"rewarded"}, "reset":true}
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace adsandbox {

// Applies every member or none: returns an empty string on success, otherwise what was wrong.
// "reset" restores the defaults before the other members apply; "cmd" is ignored.
std::string ApplyBehaviour(const nlohmann::json& settings);
// The current behaviour of both networks and the screen size.
nlohmann::json BehaviourToJson();

}  // namespace adsandbox

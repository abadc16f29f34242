// Shared state of the Korvo SDK: its timeline, its behaviour on this device and the rules every ad type uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/adsandbox/behaviour.h"
#include "platform/adsandbox/fullscreen_show.h"
#include "platform/adsandbox/timeline.h"
#include "platform/korvo/ad_request.h"
#include "platform/korvo/errors.h"

namespace korvo::detail {

inline constexpr std::string_view kNetwork = "Korvo";

adsandbox::Timeline& Timeline();
const adsandbox::NetworkBehaviour& Behaviour();

// An empty unit id, or a test unit of another format, makes an invalid request.
std::optional<LoadAdError> CheckUnit(const std::string& unitId, adsandbox::Format format);
// Test traffic: the format's test unit, or any unit asked for with the test keyword.
bool IsTestTraffic(const std::string& unitId, adsandbox::Format format, const AdRequest& request);
std::string TitleFor(bool test);

// How a load will end, decided when it is asked for: invalid requests fail at once, the rest after the
// format's load delay with a fill or a no-fill.
struct LoadPlan {
    std::optional<LoadAdError> error;
    bool test = false;
    double delay = 0;
};
LoadPlan PlanLoad(const std::string& unitId, adsandbox::Format format, const AdRequest& request);
LoadAdError NoFill();
AdError ShowError(ErrorCode code);
AdError ShowError(adsandbox::ShowFailure failure);
// Revenue reported for one impression.
AdValue ImpressionValue(bool test);

}  // namespace korvo::detail

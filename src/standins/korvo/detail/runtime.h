// Shared state of the Korvo SDK: its timeline, its behaviour on this device and the rules every ad type uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/fullscreen_show.h"
#include "standins/adsandbox/timeline.h"
#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"

namespace korvo::detail {

inline constexpr std::string_view kNetwork = "Korvo";

adsandbox::Timeline& Timeline();
const adsandbox::NetworkBehaviour& Behaviour();

// An empty unit id, or a test unit of another format, makes an invalid request.
std::optional<LoadAdError> CheckUnit(const std::string& unitId, adsandbox::Format format);
// Test traffic: the format's test unit, or any unit asked for with the test keyword.
bool IsTestTraffic(const std::string& unitId, adsandbox::Format format, const AdRequest& request);
std::string TitleFor(bool test);

// A load as asked for: invalid requests fail at once, the rest answer after the format's load delay.
struct LoadPlan {
    adsandbox::Format format = adsandbox::Format::Banner;
    std::optional<LoadAdError> invalid;
    bool test = false;
    double delay = 0;
    // How it ends, decided when the network answers: the request's error, a no-fill, or nothing (a fill).
    std::optional<LoadAdError> Outcome() const;
};
LoadPlan PlanLoad(const std::string& unitId, adsandbox::Format format, const AdRequest& request);
LoadAdError NoFill();
AdError ShowError(ErrorCode code);
AdError ShowError(adsandbox::ShowFailure failure);
// Revenue reported for one impression.
AdValue ImpressionValue(bool test);

}  // namespace korvo::detail

// Korvo SDK shared state and request rules.
#include "standins/korvo/detail/runtime.h"

#include <array>

#include "standins/korvo/test_ids.h"

namespace korvo::detail {
namespace {
// Supplies the timeline the Korvo ads schedule on and the rules that decide how a load ends.
// PlanLoad fixes validity, test flag and delay when the request is made; Outcome is called after
// the delay and reads the fill setting then. The table below is indexed by the numeric value of
// Format, so its order must follow that enum.
constexpr std::array<std::string_view, adsandbox::kFormatCount> kTestUnits = {
    test_ids::kBanner, test_ids::kInterstitial, test_ids::kRewarded, test_ids::kNative, test_ids::kAppOpen};
}  // namespace

adsandbox::Timeline& Timeline() {
    static adsandbox::Timeline timeline;
    return timeline;
}

const adsandbox::NetworkBehaviour& Behaviour() { return adsandbox::BehaviourOf(kNetwork); }

std::optional<LoadAdError> CheckUnit(const std::string& unitId, adsandbox::Format format) {
    LoadAdError error;
    error.code = ErrorCode::InvalidRequest;
    if (unitId.empty()) {
        error.message = "Invalid ad unit id.";
        return error;
    }
    // The rewarded test unit asked for as a banner is rejected, while the same unit asked for as
    // rewarded passes. An id outside the table passes for every format.
    for (std::size_t i = 0; i < kTestUnits.size(); ++i) {
        if (unitId == kTestUnits[i] && static_cast<adsandbox::Format>(i) != format) {
            error.message = "Ad unit doesn't match format.";
            return error;
        }
    }
    return std::nullopt;
}

bool IsTestTraffic(const std::string& unitId, adsandbox::Format format, const AdRequest& request) {
    // The keyword turns any unit into test traffic, but does not excuse an invalid one: CheckUnit
    // is applied separately.
    return unitId == kTestUnits[static_cast<std::size_t>(format)] || request.HasKeyword(test_ids::kKeyword);
}

LoadPlan PlanLoad(const std::string& unitId, adsandbox::Format format, const AdRequest& request) {
    LoadPlan plan;
    plan.format = format;
    plan.invalid = CheckUnit(unitId, format);
    plan.test = IsTestTraffic(unitId, format, request);
    // An invalid request keeps a delay of 0, so its error arrives at the next pump, still outside
    // the Load call.
    if (!plan.invalid) plan.delay = Behaviour().For(format).loadDelay;
    return plan;
}

std::optional<LoadAdError> LoadPlan::Outcome() const {
    // The request's own error comes first, so a bad unit id reports InvalidRequest even when the
    // format has no fill.
    if (invalid) return invalid;
    if (!Behaviour().For(format).fill) return NoFill();
    return std::nullopt;
}

std::string TitleFor(bool test) { return test ? "Test Ad" : "Ad"; }

LoadAdError NoFill() {
    LoadAdError error;
    error.code = ErrorCode::NoFill;
    error.message = "No fill.";
    return error;
}

AdError ShowError(ErrorCode code) {
    AdError error;
    error.code = code;
    switch (code) {
        case ErrorCode::AdNotReady: error.message = "The ad is not ready to be shown."; break;
        case ErrorCode::AlreadyShowing: error.message = "Another full-screen ad is already showing."; break;
        case ErrorCode::PlaybackFailed: error.message = "The ad stopped playing."; break;
        // Covers InternalError, which a refused show ends up with, and the codes that belong to
        // loading.
        default: error.message = "The ad could not be shown."; break;
    }
    return error;
}

AdError ShowError(adsandbox::ShowFailure failure) {
    switch (failure) {
        case adsandbox::ShowFailure::AlreadyShowing: return ShowError(ErrorCode::AlreadyShowing);
        case adsandbox::ShowFailure::PlaybackFailed: return ShowError(ErrorCode::PlaybackFailed);
        // Leaves the switch for the shared InternalError below, as would a value outside the enum.
        case adsandbox::ShowFailure::Refused: break;
    }
    return ShowError(ErrorCode::InternalError);
}

// In micro-units, 1200 is 0.0012 USD per impression; test traffic reports zero but still raises
// the paid event.
AdValue ImpressionValue(bool test) { return AdValue{"USD", test ? 0 : 1200}; }

}  // namespace korvo::detail

// Driver command for the analytics calls the game made:
//   {"cmd":"events","since":K}  the calls from index K on, and the index to ask from next time.
#include "ads/analytics_recorder.h"
#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"

namespace ads {

namespace {

const automation::DriverCommand events{"events", [](const nlohmann::json& command) {
    const long long since = automation::IntArg(command, "since", 0);
    if (since < 0) throw automation::CommandError("\"since\" must not be negative");
    const AnalyticsRecorder& recorder = AnalyticsRecorder::Shared();
    return nlohmann::json{{"events", recorder.Since(static_cast<std::size_t>(since))},
                          {"next", recorder.Events().size()}};
}};

}  // namespace

}  // namespace ads

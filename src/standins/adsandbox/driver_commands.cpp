// Driver commands for the ad networks' behaviour on this device and for the ad on screen:
//   {"cmd":"ads", <behaviour members, see behaviour_json.h>}  sets it and answers the whole behaviour;
//   {"cmd":"ad"}                                              answers the ad on screen and the banners;
//   {"cmd":"ad","action":"close"|"complete"|"skip"|"fail"}   acts on the ad on screen as the viewer would.
#include <string>

#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "standins/adsandbox/behaviour_json.h"
#include "standins/adsandbox/stage.h"

namespace adsandbox {
namespace {

using automation::CommandError;
using nlohmann::json;

json Describe(const Presentation& p) {
    return {{"format", FormatName(p.format)}, {"network", p.network},   {"unitId", p.unitId},
            {"title", p.title},              {"rewarded", p.rewarded}, {"countdown", p.countdown},
            {"closable", p.closable},        {"rewardEarned", p.rewardEarned}};
}

json Screen() {
    json banners = json::array();
    for (const BannerPresentation& b : Stage::Banners())
        banners.push_back({{"network", b.network}, {"unitId", b.unitId}, {"title", b.title},
                           {"anchor", AnchorName(b.anchor)}, {"width", b.width}, {"height", b.height}});
    const Presentation* current = Stage::Current();
    return {{"ad", current ? Describe(*current) : json()}, {"banners", banners}};
}

const automation::DriverCommand ads{"ads", [](const json& command) {
    if (std::string error = ApplyBehaviour(command); !error.empty()) throw CommandError(error);
    return json{{"behaviour", BehaviourToJson()}};
}};

const automation::DriverCommand ad{"ad", [](const json& command) {
    if (!command.contains("action")) return Screen();
    const std::string action = automation::StringArg(command, "action");
    bool (*act)() = action == "close"      ? &Stage::Close
                    : action == "complete" ? &Stage::Complete
                    : action == "skip"     ? &Stage::Skip
                    : action == "fail"     ? &Stage::Fail
                                           : nullptr;
    if (!act) throw CommandError("\"action\" must be close, complete, skip or fail");
    if (!Stage::Current()) throw CommandError("no ad is on screen");
    if (!act()) throw CommandError(action + " does not apply to the ad on screen");
    return Screen();
}};

}  // namespace
}  // namespace adsandbox

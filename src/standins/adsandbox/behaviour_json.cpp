// JSON form of the ad behaviour: validated as a whole, then committed.
#include "standins/adsandbox/behaviour_json.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/json_numbers.h"
#include "standins/adsandbox/behaviour.h"

namespace adsandbox {
namespace {

using nlohmann::json;

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Compares with the names ShowOutcomeName writes, so reading and writing cannot drift apart. Case
// matters: "Fails" gives none.
std::optional<ShowOutcome> OutcomeFromName(std::string_view name) {
    for (ShowOutcome o : {ShowOutcome::Presents, ShowOutcome::Fails, ShowOutcome::NeverStarts})
        if (ShowOutcomeName(o) == name) return o;
    return std::nullopt;
}

std::optional<RewardedEnding> EndingFromName(std::string_view name) {
    for (RewardedEnding e : {RewardedEnding::Completed, RewardedEnding::Skipped, RewardedEnding::ClosedEarly})
        if (RewardedEndingName(e) == name) return e;
    return std::nullopt;
}

// Returns an empty string on success and an error text otherwise; out is written only on success.
// Zero is accepted for delays but refused for the length of a rewarded video.
std::string ReadSeconds(const json& value, const char* key, double& out, bool allowZero) {
    const std::optional<double> read = engine::JsonFinite<double>(value);
    if (!read) return std::string(key) + " must be a number of seconds";
    const double seconds = *read;
    if (seconds < 0 || (!allowZero && seconds == 0)) return std::string(key) + " is out of range";
    out = seconds;
    return {};
}

// Applies one member to one network's copy; an error text stops the whole command.
std::string ApplyMember(const std::string& key, const json& value, const std::vector<Format>& formats,
                        NetworkBehaviour& behaviour) {
    // fill, loadDelay and show apply to each selected format; the other members belong to the
    // network and ignore the format. With "format":"rewarded", "fill":false touches one format
    // while "initDelay":1 holds for the whole network.
    if (key == "fill") {
        if (!value.is_boolean()) return "fill must be true or false";
        for (Format f : formats) behaviour.For(f).fill = value.get<bool>();
    } else if (key == "loadDelay") {
        double seconds = 0;
        if (auto error = ReadSeconds(value, "loadDelay", seconds, true); !error.empty()) return error;
        for (Format f : formats) behaviour.For(f).loadDelay = seconds;
    } else if (key == "show") {
        // The type is checked first because get<std::string>() throws on a value that is not a
        // string, and a wrong type should end as an error text.
        auto outcome = value.is_string() ? OutcomeFromName(value.get<std::string>()) : std::nullopt;
        if (!outcome) return "show must be presents, fails or neverStarts";
        for (Format f : formats) behaviour.For(f).show = *outcome;
    } else if (key == "initDelay") {
        return ReadSeconds(value, "initDelay", behaviour.initDelay, true);
    } else if (key == "initFails") {
        if (!value.is_boolean()) return "initFails must be true or false";
        behaviour.initFails = value.get<bool>();
    } else if (key == "rewardedEnding") {
        auto ending = value.is_string() ? EndingFromName(value.get<std::string>()) : std::nullopt;
        if (!ending) return "rewardedEnding must be completed, skipped or closedEarly";
        behaviour.rewardedEnding = *ending;
    } else if (key == "rewardedSeconds") {
        return ReadSeconds(value, "rewardedSeconds", behaviour.rewardedSeconds, false);
    } else if (key == "nativeImages") {
        // A number written as 2.0 is refused, since the JSON library holds it as floating point.
        // Both 0 and 8 are accepted.
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 8)
            return "nativeImages must be a whole number from 0 to 8";
        behaviour.nativeImages = value.get<int>();
    } else if (key == "placements") {
        if (!value.is_object()) return "placements must map placement ids to formats";
        for (const auto& [placement, format] : value.items()) {
            auto parsed = format.is_string() ? FormatFromName(format.get<std::string>()) : std::nullopt;
            if (placement.empty() || !parsed) return "placement " + placement + " needs a known format";
            // Merges into the existing placements: a known id gets the new format, a new id is
            // added, and the rest stay. An empty object therefore changes nothing; only a reset
            // removes placements.
            behaviour.placements[placement] = *parsed;
        }
    } else {
        // A misspelled member rejects the whole command instead of being ignored.
        return "unknown ad setting " + key;
    }
    return {};
}

}  // namespace

// Works in three steps: choose the networks and formats, apply the members to copies, then store
// the copies. Each error return comes before the storing step, so a bad member for the second
// network also leaves the first as it was.
std::string ApplyBehaviour(const json& settings) {
    if (!settings.is_object()) return "ad settings must be an object";

    std::vector<std::string_view> networks(kNetworks.begin(), kNetworks.end());
    if (auto it = settings.find("network"); it != settings.end()) {
        if (!it->is_string()) return "network must be a name";
        // Network names match in any case, so "korvo" finds "Korvo". The spelling from kNetworks
        // is then used, because BehaviourOf is case-sensitive and would create a new entry for any
        // other spelling.
        std::string wanted = Lower(it->get<std::string>());
        auto match = std::find_if(kNetworks.begin(), kNetworks.end(), [&](auto n) { return Lower(n) == wanted; });
        if (match == kNetworks.end()) return "unknown network " + it->get<std::string>();
        networks = {*match};
    }
    std::vector<Format> formats;
    if (auto it = settings.find("format"); it != settings.end()) {
        auto format = it->is_string() ? FormatFromName(it->get<std::string>()) : std::nullopt;
        if (!format) return "unknown ad format";
        formats = {*format};
    } else {
        // The cast relies on the Format values running from 0 to kFormatCount - 1 without gaps.
        for (std::size_t i = 0; i < kFormatCount; ++i) formats.push_back(static_cast<Format>(i));
    }
    bool reset = false;
    if (auto it = settings.find("reset"); it != settings.end()) {
        if (!it->is_boolean()) return "reset must be true or false";
        reset = it->get<bool>();
    }

    // Runs parallel to networks: staged[i] belongs to networks[i].
    std::vector<NetworkBehaviour> staged;
    for (auto network : networks) {
        // With reset, the copy starts from the defaults, so members the command does not mention
        // end up at their defaults too.
        NetworkBehaviour behaviour = reset ? NetworkBehaviour{} : BehaviourOf(network);
        for (const auto& [key, value] : settings.items()) {
            // Already handled above, or meant for the driver; ApplyMember would refuse them as
            // unknown.
            if (key == "cmd" || key == "network" || key == "format" || key == "reset") continue;
            if (auto error = ApplyMember(key, value, formats, behaviour); !error.empty()) return error;
        }
        staged.push_back(std::move(behaviour));
    }
    // Must come before the copies are stored, or it would wipe them. It covers every network and
    // the screen size even when the command names one network: a reset for "Korvo" also returns
    // "Zephra" to its defaults.
    if (reset) ResetBehaviour();
    for (std::size_t i = 0; i < networks.size(); ++i) BehaviourOf(networks[i]) = std::move(staged[i]);
    return {};
}

// Nests per-format values under "formats" for each network, unlike the flat members ApplyBehaviour
// reads. A network not used so far is created here with its defaults.
json BehaviourToJson() {
    json out = json::object();
    for (auto network : kNetworks) {
        const NetworkBehaviour& b = BehaviourOf(network);
        json formats = json::object();
        for (std::size_t i = 0; i < kFormatCount; ++i) {
            const FormatBehaviour& f = b.formats[i];
            formats[std::string(FormatName(static_cast<Format>(i)))] = {
                {"fill", f.fill}, {"loadDelay", f.loadDelay}, {"show", ShowOutcomeName(f.show)}};
        }
        // Starts as an object so that a network without placements gives {} and not null.
        json placements = json::object();
        for (const auto& [placement, format] : b.placements) placements[placement] = FormatName(format);
        out[std::string(network)] = {{"initDelay", b.initDelay},
                                     {"initFails", b.initFails},
                                     {"rewardedEnding", RewardedEndingName(b.rewardedEnding)},
                                     {"rewardedSeconds", b.rewardedSeconds},
                                     {"nativeImages", b.nativeImages},
                                     {"placements", placements},
                                     {"formats", formats}};
    }
    out["screen"] = {{"width", Screen().width}, {"height", Screen().height}};
    return out;
}

}  // namespace adsandbox

// Storage of the per-network ad behaviour.
#include "standins/adsandbox/behaviour.h"

namespace adsandbox {
namespace {
// std::less<> lets find take a string_view without building a string. Map entries keep their
// address when others are added, so references from BehaviourOf stay usable.
std::map<std::string, NetworkBehaviour, std::less<>>& Networks() {
    static std::map<std::string, NetworkBehaviour, std::less<>> networks;
    return networks;
}
}  // namespace

NetworkBehaviour& BehaviourOf(std::string_view network) {
    auto& networks = Networks();
    auto found = networks.find(network);
    if (found == networks.end()) found = networks.emplace(std::string(network), NetworkBehaviour{}).first;
    return found->second;
}

// Assigns defaults over the entries instead of clearing the map, so references already handed out
// still point at live settings. Extra placements go too, and the screen returns to 1080 by 1920.
void ResetBehaviour() {
    for (auto& [name, behaviour] : Networks()) behaviour = NetworkBehaviour{};
    Screen() = ScreenSize{};
}

ScreenSize& Screen() {
    static ScreenSize screen;
    return screen;
}

std::string_view ShowOutcomeName(ShowOutcome outcome) {
    switch (outcome) {
        case ShowOutcome::Presents: return "presents";
        case ShowOutcome::Fails: return "fails";
        case ShowOutcome::NeverStarts: return "neverStarts";
    }
    // Only a value outside the enum gets here; it reads as the default outcome.
    return "presents";
}

std::string_view RewardedEndingName(RewardedEnding ending) {
    switch (ending) {
        case RewardedEnding::Completed: return "completed";
        case RewardedEnding::Skipped: return "skipped";
        case RewardedEnding::ClosedEarly: return "closedEarly";
    }
    return "completed";
}

}  // namespace adsandbox

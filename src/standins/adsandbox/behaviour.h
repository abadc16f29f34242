// How the ad networks behave on this device: initialisation delay, per-format fill and load delay, how shows
// go and how a rewarded video ends. Defaults give a working ad setup (everything fills after a short delay,
// a rewarded video that is watched completes); QA and tests change them to force each failure.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "standins/adsandbox/format.h"

namespace adsandbox {

// What happens when the app asks to show a loaded full-screen ad.
enum class ShowOutcome {
    Presents,     // the ad comes up
    Fails,        // the network reports a show failure
    NeverStarts,  // the request is swallowed: no ad, no notification
};

// How a rewarded video ends when the viewer is left alone with it.
enum class RewardedEnding {
    Completed,    // watched to the end: the reward is reported, then the ad waits for its close button
    Skipped,      // the viewer skips half way: no reward
    ClosedEarly,  // the viewer closes it half way: no reward
};

struct FormatBehaviour {
    bool fill = true;        // whether the network has an ad when it answers a load
    double loadDelay = 0.5;  // seconds from the load request to the answer
    ShowOutcome show = ShowOutcome::Presents;
};

struct NetworkBehaviour {
    double initDelay = 0.5;  // seconds from the initialisation request to its completion
    bool initFails = false;
    std::array<FormatBehaviour, kFormatCount> formats{};
    RewardedEnding rewardedEnding = RewardedEnding::Completed;
    double rewardedSeconds = 5.0;  // length of a rewarded video's countdown
    int nativeImages = 1;          // main images delivered with a native ad
    // Placements set up for this game beyond the network's own defaults, with their formats (only networks
    // addressed by placement use this).
    std::map<std::string, Format, std::less<>> placements;

    FormatBehaviour& For(Format format) { return formats[static_cast<std::size_t>(format)]; }
    const FormatBehaviour& For(Format format) const { return formats[static_cast<std::size_t>(format)]; }
};

// The two networks of the app, by the names their SDKs report.
inline constexpr std::array<std::string_view, 2> kNetworks = {"Korvo", "Zephra"};

// The behaviour of one network by its name; created with the defaults on first use.
NetworkBehaviour& BehaviourOf(std::string_view network);
// Back to the defaults for every network.
void ResetBehaviour();

// The screen the ads are laid out on, in canvas pixels.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
};
ScreenSize& Screen();

std::string_view ShowOutcomeName(ShowOutcome outcome);
std::string_view RewardedEndingName(RewardedEnding ending);

}  // namespace adsandbox

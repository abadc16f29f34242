// The device screen as the ad SDKs see it: at most one full-screen ad over the game and any banners at their
// anchors. The UI layer draws what is here; the viewer's buttons and the automation driver act on the
// full-screen ad through the operations below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standins/adsandbox/format.h"

namespace adsandbox {

class FullScreenShow;

// What a full-screen ad shows right now.
struct Presentation {
    Format format = Format::Interstitial;
    std::string network;
    std::string unitId;
    std::string title;        // "Test Ad" for test traffic, "Ad" otherwise
    bool rewarded = false;
    double countdown = 0;     // seconds left before a rewarded video pays out
    bool closable = false;    // the close button is up
    bool rewardEarned = false;
    bool pausesGame = true;   // the device holds the game paused behind it (engine/app_pause.h)
};

struct BannerPresentation {
    std::string network;
    std::string unitId;
    std::string title;
    Anchor anchor = Anchor::TopCenter;
    int width = 0;
    int height = 0;
};

class Stage {
public:
    // The full-screen ad on screen, or null.
    static const Presentation* Current();
    // The viewer's close button: before a rewarded video paid out this closes it early, without reward.
    static bool Close();
    // Plays a rewarded video to its end now: the reward is reported and the close button comes up.
    static bool Complete();
    // The viewer skips the ad: no reward unless it was already earned.
    static bool Skip();
    // Playback breaks down: the ad leaves the screen and the network reports a show failure.
    static bool Fail();
    // Each returns false when no ad is on screen or the action does not apply to it.

    // Banners on screen, in the order they came up.
    static const std::vector<BannerPresentation>& Banners();
    // Changes whenever an ad comes or goes, or the viewer acts on one.
    static unsigned Version();

    // For the SDKs.
    static bool Busy();
    static void Put(std::shared_ptr<FullScreenShow> show);
    static void Remove(const FullScreenShow* show);
    static void PutBanner(const void* owner, BannerPresentation banner);
    static void RemoveBanner(const void* owner);
    // Refreshes the countdown of the ad on screen; the SDKs call it from their per-frame pump.
    static void Tick();
    // Empties the screen without notifying anyone.
    static void Clear();
};

}  // namespace adsandbox

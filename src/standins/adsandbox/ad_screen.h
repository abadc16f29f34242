// What the ad networks put on the device screen, drawn with the UI widgets over every scene: a full-screen
// ad ("Test Ad", its network and format, a rewarded video's countdown, and its close button) and the
// banners at their anchors. It lives on a canvas of its own above the game's, survives scene loads, and
// catches every press while a full-screen ad is up, as a real ad over the app would.
#pragma once

namespace engine {
class SceneObject;
}

namespace adsandbox {

class AdScreen {
public:
    // Brings the widgets in line with the stage; the frame loop calls it after the SDKs' pump.
    static void Sync();
    // The root object of the widgets, or null while none has been needed.
    static engine::SceneObject* Root();

    static constexpr int kSortingOrder = 1000;
};

}  // namespace adsandbox

// The device can put the game in the background behind something of its own, as a phone does behind a
// full-screen ad. While it does, the frame loop runs only its input systems (the outside services and the
// pointer routing that reaches what they show) and its drawing: the game's objects get no frame, game time
// stands still, and routines, delayed calls, tweens and scene switches wait. Real time goes on, so a
// real-time wait that fell due meanwhile ends on the first frame after.
#pragma once

namespace engine {

class AppPause {
public:
    static void Set(bool paused) { paused_ = paused; }
    static bool Active() { return paused_; }

private:
    static inline bool paused_ = false;
};

}  // namespace engine

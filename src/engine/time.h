// Game clock. The frame loop is handed each frame's unscaled length (measured in a window, a fixed step
// under the driver and in tests), so every timing rule runs the same way in tests as on a phone.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame time: realFrameTime * timeScale.
    static float frameTime() { return delta_; }
    static float realFrameTime() { return unscaledDelta_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    // Game time: the sum of scaled frame times.
    static double time() { return time_; }
    // Real time since start: the sum of unscaled frame times.
    static double realSeconds() { return real_; }
    static std::int64_t frameCount() { return frames_; }

    // Called by the frame loop only. Without `gameRuns` (the game is paused behind the device) only real
    // time moves; StandStill takes back the game time of a frame whose game part did not run.
    static void Advance(float unscaledDelta, bool gameRuns = true);
    static void StandStill();
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    static inline double time_ = 0, real_ = 0, timeBefore_ = 0;
    static inline std::int64_t frames_ = 0;
};

}  // namespace engine

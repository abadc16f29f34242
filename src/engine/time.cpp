/*
 * Advances static clock totals once per frame; StandStill then undoes only the game-time share,
 * leaving real time and frame count advanced.
 */
#include "engine/time.h"

#include "engine/routine.h"

namespace engine {

void Time::Advance(float unscaledDelta, bool gameRuns) {
    unscaledDelta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
    delta_ = gameRuns ? unscaledDelta_ * scale_ : 0;
    // Only one earlier value is kept, so StandStill can take back just the latest Advance.
    timeBefore_ = time_;
    time_ += delta_;
    real_ += unscaledDelta_;
    ++frames_;
}

void Time::StandStill() {
    time_ = timeBefore_;
    delta_ = 0;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = real_ = timeBefore_ = 0;
    frames_ = 0;
}

double RoutineGameTime() { return Time::time(); }
double RoutineRealTime() { return Time::realSeconds(); }
std::int64_t RoutineFrameCount() { return Time::frameCount(); }

}  // namespace engine

// A routine wait in game seconds or, for animations that run on while the game is paused, real seconds,
// chosen by a setting at run time.
#pragma once

#include "engine/routine.h"

namespace anim {

struct WaitFor : engine::WaitBase {
    float seconds;
    bool realTime;
    WaitFor(float s, bool real) : seconds(s), realTime(real) {}
    void await_suspend(engine::Routine::Handle h) const {
        h.promise().wait = realTime ? engine::WaitState{engine::WaitKind::RealSeconds, engine::RoutineRealTime() + seconds, {}}
                                    : engine::WaitState{engine::WaitKind::GameSeconds, engine::RoutineGameTime() + seconds, {}};
    }
};

}  // namespace anim

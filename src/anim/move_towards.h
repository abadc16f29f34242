// A straight step from one point towards another that never overshoots and lands exactly on the goal
// when it is within reach (scale pulses and particle pulls step this way every frame).
#pragma once

#include "engine/math.h"

namespace anim {

inline engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 delta = to - from;
    const float distance = delta.Length();
    if (distance <= maxStep || distance == 0) return to;
    return from + delta * (maxStep / distance);
}

}  // namespace anim

// Components that clip everything on and below their object to a rect (a scroll view's viewport): the
// scene renderer draws that subtree inside the clip and skips what falls outside, and presses outside it
// pass through to whatever lies underneath. RectMask is the plain one; a scroll view without a viewport
// of its own clips itself.
#pragma once

#include "platform/engine/math.h"

namespace ui {

class Clipper {
public:
    virtual ~Clipper() = default;
    // Whether it clips at all right now.
    virtual bool IsClipping() const { return true; }
    // The visible area in canvas units.
    virtual engine::Rect ClipRect() const = 0;
};

// The overlap of two rects (empty, with zero size, when they do not meet).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

}  // namespace ui

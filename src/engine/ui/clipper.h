// Components that clip everything on and below their object to a rect (a scroll view's viewport): the
// scene renderer draws that subtree inside the clip and skips what falls outside, and presses outside it
// pass through to whatever lies underneath. ClipArea is the plain one; a scroll view without a viewport
// of its own clips itself.
#pragma once

#include "engine/math.h"
#include "engine/render/drawable.h"

namespace ui {

using Clipper = engine::Clipper;

// The overlap of two rects (empty, with zero size, when they do not meet).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

}  // namespace ui

// Physics2D: queries over the enabled 2D box colliders (point and box overlaps, for pointer hits and
// level rules) and the per-frame trigger pass, which runs in the animation phase after tweens and
// particles, so it sees where everything ended up this frame.
#pragma once

#include <vector>

#include "platform/physics/box_collider2d.h"

namespace engine {

class Physics2D {
public:
    // The most recently enabled collider holding the point, or null.
    static BoxCollider2D* OverlapPoint(Vec2 world);
    static void OverlapPointAll(Vec2 world, std::vector<BoxCollider2D*>& out);
    static void OverlapBox(const Box2D& box, std::vector<BoxCollider2D*>& out);
    // Every enabled collider on an active object, in the order they were enabled.
    static const std::vector<BoxCollider2D*>& Colliders();

    // The trigger pass; registered with the frame loop.
    static void Step();

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D* collider);
    static void Remove(BoxCollider2D* collider);
};

}  // namespace engine

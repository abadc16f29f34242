// Physics2D: queries over the enabled 2D box colliders (point and box overlaps, for pointer hits and
// level rules) and the per-frame trigger pass, which runs in the animation phase after tweens and
// particles, so it sees where everything ended up this frame.
#pragma once

#include <vector>

#include "engine/physics/collision_box.h"

namespace engine {

class Physics2D {
public:
    // The most recently enabled collider holding the point, or null.
    static CollisionBox* OverlapPoint(Vec2 world);
    static void OverlapPointAll(Vec2 world, std::vector<CollisionBox*>& out);
    static void OverlapBox(const Box2D& box, std::vector<CollisionBox*>& out);
    // Every enabled collider on an active object, in the order they were enabled.
    static const std::vector<CollisionBox*>& Colliders();

    // The trigger pass; registered with the frame loop.
    static void Step();

private:
    friend class CollisionBox;
    static void Add(CollisionBox* collider);
    static void Remove(CollisionBox* collider);
};

}  // namespace engine

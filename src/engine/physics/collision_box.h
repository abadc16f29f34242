// CollisionBox: an axis-aligned box in world units (y up) around its object: `size` scaled by the
// object, centred at its position plus `offset`. The box does not turn with the object. Enabled colliders
// on active objects take part in the queries and the trigger pass of Physics2D.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Bounds in world units: min corner and max corner.
struct Box2D {
    Vec2 min, max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box2D& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
};

class CollisionBox : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;

    Box2D bounds() const;
    bool OverlapPoint(Vec2 world) const { return bounds().Contains(world); }
    bool Overlaps(const CollisionBox& other) const { return bounds().Overlaps(other.bounds()); }

    // Tells apart colliders that reuse a freed one's address.
    std::uint64_t serial() const { return serial_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::uint64_t serial_ = 0;
};

// Components on a collider's object that want to hear about overlaps implement this; the trigger pass
// calls every such component of both objects. A pair counts when at least one of its two colliders is a
// trigger; the first frame two such boxes overlap brings Enter, the first frame they no longer do (or
// one is disabled) brings Exit. A collider that is destroyed sends no Exit.
class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(CollisionBox& /*other*/) {}
    virtual void OnTriggerExit2D(CollisionBox& /*other*/) {}
};

}  // namespace engine

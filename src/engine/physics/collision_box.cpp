/*
 * Works out a collider's world box from its object each time it is asked for, and keeps the
 * collider listed in Physics2D while it is enabled.
 */
#include "engine/physics/collision_box.h"

#include <cmath>

#include "engine/object.h"
#include "engine/physics/physics2d.h"
#include "engine/registry.h"

namespace engine {

Box2D CollisionBox::bounds() const {
    const SceneObject& o = sceneObject();
    const Vec3 at = o.position(), scale = o.worldScale();
    const Vec2 centre{at.x + offset.x * scale.x, at.y + offset.y * scale.y};
    // A mirrored object has a negative scale; without fabs, min and max would trade places and
    // Contains would fail for every point.
    const Vec2 half{size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2};
    return {centre - half, centre + half};
}

void CollisionBox::OnEnabled() {
    static std::uint64_t nextSerial = 1;
    // Given at the first enabling and kept through later ones; 0 means none yet.
    if (serial_ == 0) serial_ = nextSerial++;
    Physics2D::Add(this);
}

void CollisionBox::OnDisabled() { Physics2D::Remove(this); }

STYLEDUEL_COMPONENT(CollisionBox) {
    t.Field("size", &CollisionBox::size);
    t.Field("offset", &CollisionBox::offset);
    t.Field("isTrigger", &CollisionBox::isTrigger);
}

}  // namespace engine

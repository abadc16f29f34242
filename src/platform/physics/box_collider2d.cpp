/*
 * Works out a collider's axis-aligned box from its object's world position and scale, without
 * reading rotation, and keeps the collider listed in Physics2D while it is enabled.
 */
#include "platform/physics/box_collider2d.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/physics/physics2d.h"

namespace engine {

Box2D BoxCollider2D::bounds() const {
    const SceneObject& o = sceneObject();
    const Vec3 at = o.position(), scale = o.lossyScale();
    const Vec2 centre{at.x + offset.x * scale.x, at.y + offset.y * scale.y};
    // The absolute scale keeps the minimum corner below the maximum on mirrored objects: size 3 at
    // scale -2 gives a half width of 3. The offset above keeps the sign and so is mirrored.
    const Vec2 half{size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2};
    return {centre - half, centre + half};
}

void BoxCollider2D::OnEnabled() {
    static std::uint64_t nextSerial = 1;
    // Zero means not numbered yet; a collider enabled again keeps its first number.
    if (serial_ == 0) serial_ = nextSerial++;
    Physics2D::Add(this);
}

void BoxCollider2D::OnDisabled() { Physics2D::Remove(this); }

STYLEDUEL_COMPONENT(BoxCollider2D) {
    t.Field("size", &BoxCollider2D::size);
    t.Field("offset", &BoxCollider2D::offset);
    t.Field("isTrigger", &BoxCollider2D::isTrigger);
}

}  // namespace engine

/*
 * Draws a picture by projecting its world box through the main camera and handing the resulting
 * pixel rectangle to the renderer. Draw depends on ScreenBox for both placement and culling, and
 * keeps the texture along with the path it came from. Without a main camera nothing is drawn.
 */
#include "engine/camera/world_sprite.h"

#include <cmath>

#include "engine/camera/camera2d.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"

namespace engine {

STYLEDUEL_COMPONENT(WorldSprite) {
    t.Field("sprite", &WorldSprite::sprite);
    t.Field("color", &WorldSprite::color);
    t.Field("size", &WorldSprite::size);
    t.Field("keepAspect", &WorldSprite::keepAspect);
    t.Field("flipX", &WorldSprite::flipX);
    t.Method("SetSprite", &WorldSprite::SetSprite);
}

bool WorldSprite::ScreenBox(Rect& out) const {
    const Camera2D* camera = Camera2D::main();
    if (!camera) return false;
    const Vec3 scale = sceneObject().worldScale();
    const Vec3 centre = sceneObject().position();
    // The absolute scale keeps a mirrored object's box the right way round; a negative extent
    // would fail the size test at the end.
    const Vec3 half{size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2, 0};
    // The upper-left corner takes +y in the world, since up there means a smaller y on screen.
    const Vec3 a = camera->WorldToScreen({centre.x - half.x, centre.y + half.y, centre.z});
    const Vec3 b = camera->WorldToScreen({centre.x + half.x, centre.y - half.y, centre.z});
    out = {a.x, a.y, b.x - a.x, b.y - a.y};
    return out.w > 0 && out.h > 0;
}

void WorldSprite::Draw(const DrawContext& context) {
    if (color.a <= 0 || sprite.empty()) return;
    Rect box;
    // Culling comes before the texture lookup, so a sprite out of view does not request its
    // picture.
    if (!ScreenBox(box) || !context.IsVisible(box)) return;
    // Comparing paths catches a sprite changed through the field as well as through SetSprite; a
    // failed lookup is tried again on the next visible draw.
    if (!texture_ || loadedPath_ != sprite.path) {
        texture_ = context.textures.Get(sprite.path);
        loadedPath_ = sprite.path;
    }
    if (!texture_) return;
    if (keepAspect && texture_->Height() > 0)
        box = ui::FitAspect(box, static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height()));
    DrawOptions options;
    options.tint = color;
    options.flipX = flipX;
    options.rotationDegrees = -sceneObject().eulerAngles().z;  // world angles turn counter-clockwise
    context.renderer.DrawTexture(*texture_, {}, box, options);
}

}  // namespace engine

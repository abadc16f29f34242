/*
 * Draws one texture over a UI rect, fetching a path's texture on the first visible draw that needs
 * it and keeping it for later ones.
 */
#include "engine/ui/texture_image.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"

namespace ui {

STYLEDUEL_COMPONENT(TextureImage) {
    DescribeGraphic(t);
    t.Field("texturePath", &TextureImage::texturePath);
    t.Field("keepAspect", &TextureImage::keepAspect);
}

void TextureImage::Draw(const engine::DrawContext& context) {
    const engine::Color tint = DrawColor();
    if (tint.a <= 0) return;
    engine::Rect whole = ScreenRect(context);
    if (whole.w <= 0 || whole.h <= 0 || !context.IsVisible(whole)) return;
    // A null result leaves pathTexture_ empty, so the next visible draw asks again, as it does
    // after a path change.
    if (!texture_ && !texturePath.empty() && (!pathTexture_ || loadedPath_ != texturePath)) {
        pathTexture_ = context.textures.Get(texturePath);
        loadedPath_ = texturePath;
    }
    // An emptied path hides pathTexture_ but keeps it held.
    const engine::Texture* texture = texture_ ? texture_.get() : texturePath.empty() ? nullptr : pathTexture_.get();
    if (!texture) {
        context.renderer.FillRect(whole, tint);
        return;
    }
    // The casts keep the fraction: 100 by 200 gives 0.5, not 0.
    if (keepAspect && texture->Height() > 0)
        whole = FitAspect(whole, static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    DrawPart(context, *texture, {}, whole, whole, tint);
}

}  // namespace ui

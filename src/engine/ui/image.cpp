/*
 * Draws a sprite, or a plain tinted rect when it has no texture. Drawing stops early for a clear
 * tint, an empty rect or one out of view, then finds the texture and narrows its pixels by the
 * crop and, if asked, to cover the rect. Sliced images go to the renderer as a nine-slice; the
 * others cut the same share from picture and rect, so a partial fill uncovers the picture instead
 * of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/render/texture_cache.h"

namespace ui {

STYLEDUEL_COMPONENT(Image) {
    DescribeGraphic(t);
    t.Field("sprite", &Image::sprite);
    t.Field("drawMode", &Image::drawMode);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillLevel", &Image::fillLevel);
    t.Field("keepAspect", &Image::keepAspect);
    t.Field("coverAspect", &Image::coverAspect);
    t.Field("cropRect", &Image::cropRect);
    t.Field("overlay", &Image::overlay);
    t.Field("overlayColor", &Image::overlayColor);
    t.Method("SetFillLevel", &Image::SetFillLevel);
    t.Method("SetSprite", &Image::SetSprite);
}

// An origin of 1 keeps the right or top part, other values the left or bottom. A quarter of a 200
// wide rect at x 0 is 50 wide, at x 150 for origin 1.
engine::Rect FilledPart(const engine::Rect& r, FillMethod method, int origin, float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::horizontal) {
        const float w = r.w * f;
        return {origin == 1 ? r.x + r.w - w : r.x, r.y, w, r.h};
    }
    // Screen y points down: the bottom origin keeps the lower part.
    const float h = r.h * f;
    return {r.x, origin == 1 ? r.y : r.y + r.h - h, r.w, h};
}

engine::Rect FitAspect(const engine::Rect& area, float aspect) {
    if (aspect <= 0 || area.h <= 0) return area;
    // An area too wide for the aspect loses width, otherwise height: aspect 1 in 1080x1920 gives
    // 1080x1080, 420 down.
    if (area.w / area.h > aspect) {
        const float w = area.h * aspect;
        return {area.x + (area.w - w) / 2, area.y, w, area.h};
    }
    const float h = area.w / aspect;
    return {area.x, area.y + (area.h - h) / 2, area.w, h};
}

engine::Rect CropPixels(const engine::Rect& crop, engine::Size picture) {
    const engine::Rect whole{0, 0, static_cast<float>(picture.w), static_cast<float>(picture.h)};
    // Checked before clamping, which would not turn a NaN into a usable edge.
    if (!std::isfinite(crop.x) || !std::isfinite(crop.y) || !std::isfinite(crop.w) || !std::isfinite(crop.h)) return whole;
    const float x0 = std::clamp(crop.x, 0.0f, 1.0f), y0 = std::clamp(crop.y, 0.0f, 1.0f);
    // Edges are clamped rather than the size, so a crop from -0.25 with width 0.5 keeps only 0 to
    // 0.25.
    const float x1 = std::clamp(crop.x + crop.w, 0.0f, 1.0f), y1 = std::clamp(crop.y + crop.h, 0.0f, 1.0f);
    // Less than a pixel left: show the whole picture rather than nothing or a smear of one pixel.
    if ((x1 - x0) * whole.w < 1 || (y1 - y0) * whole.h < 1) return whole;
    return {x0 * whole.w, y0 * whole.h, (x1 - x0) * whole.w, (y1 - y0) * whole.h};
}

// A texture set on the sprite itself wins over its path. The lookup is repeated when the path
// changes, and also on later draws as long as nothing is held. The caller gets a bare pointer,
// kept alive by the sprite or by `held`.
const engine::Texture* Image::TextureOf(const engine::Sprite& sprite, const engine::DrawContext& context,
                                        engine::TexturePtr& held, std::string& heldPath) {
    if (sprite.texture) return sprite.texture.get();
    if (sprite.empty()) return nullptr;
    if (!held || heldPath != sprite.path) {
        held = context.textures.Get(sprite.path);
        heldPath = sprite.path;
    }
    return held.get();
}

void Image::Draw(const engine::DrawContext& context) {
    const engine::Color tint = DrawColor();
    if (tint.a <= 0) return;
    engine::Rect whole = ScreenRect(context);
    if (whole.w <= 0 || whole.h <= 0) return;
    // Turned pictures may reach outside their rect; test the circle around them.
    const bool turned = sceneObject().eulerAngles().z != 0;
    const float reach = turned ? std::max(whole.w, whole.h) : 0;
    if (!context.IsVisible({whole.x - reach, whole.y - reach, whole.w + 2 * reach, whole.h + 2 * reach})) return;

    const engine::Texture* texture = TextureOf(sprite, context, texture_, loadedPath_);
    if (!texture) {
        const engine::Rect part = drawMode == DrawMode::filled ? FilledPart(whole, fillMethod, fillOrigin, fillLevel) : whole;
        if (part.w > 0 && part.h > 0) context.renderer.FillRect(part, tint);
        return;
    }
    engine::Rect source = CropPixels(cropRect, texture->GetSize());
    // Taken from the cropped pixels, so the left half of a 400x200 picture counts as square.
    const float aspect = source.h > 0 ? source.w / source.h : 1;
    // Covering: the middle of the picture with the rect's aspect.
    if (coverAspect && drawMode != DrawMode::sliced && whole.h > 0) source = FitAspect(source, whole.w / whole.h);
    switch (drawMode) {
        case DrawMode::sliced: {
            const engine::Vec3 s = sceneObject().worldScale();
            const engine::Insets border{sprite.borderLeft, sprite.borderTop, sprite.borderRight, sprite.borderBottom};
            // The smaller world scale sizes the borders evenly on both axes, and the absolute
            // values keep a mirrored object's scale positive.
            context.renderer.DrawNineSlice(*texture, {}, border, whole, tint, context.scale * std::min(std::abs(s.x), std::abs(s.y)));
            break;
        }
        case DrawMode::filled:
        case DrawMode::simple: {
            // Fitted before the fill is cut, so the fill level measures the visible picture and
            // not the empty margins beside it.
            if (keepAspect && !coverAspect) whole = FitAspect(whole, aspect);
            const bool filled = drawMode == DrawMode::filled;
            const engine::Rect from = filled ? FilledPart(source, fillMethod, fillOrigin, fillLevel) : source;
            const engine::Rect to = filled ? FilledPart(whole, fillMethod, fillOrigin, fillLevel) : whole;
            DrawPart(context, *texture, from, to, whole, tint);
            // The overlay reuses the pixel region worked out from the sprite's texture, so the two
            // line up when both pictures have the same size. It has its own held texture and path,
            // so neither lookup displaces the other.
            if (const engine::Texture* over = TextureOf(overlay, context, overlayTexture_, overlayPath_))
                DrawPart(context, *over, from, to, whole, tint * overlayColor);
            break;
        }
    }
}

}  // namespace ui

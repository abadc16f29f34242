// Components that draw themselves (images, texts, particles, the test-ad overlay) implement Drawable, and
// those that clip their subtree implement Clipper. The scene renderer walks the scene tree in order, so
// later siblings and children draw on top.
#pragma once

#include "engine/math.h"

namespace backend {
class Renderer;
class TextRasterizer;
}  // namespace backend

namespace engine {

using backend::Renderer;
using backend::TextRasterizer;
class TextureCache;

// Canvas units (1080 wide reference, y down) to output pixels: pixel = offset + canvas * scale.
struct DrawContext {
    Renderer& renderer;
    TextureCache& textures;
    TextRasterizer& text;
    float scale = 1;
    Vec2 offset{};
    // The part of the output that can show anything, in pixels (the output, narrowed by scroll viewports):
    // drawables entirely outside it may skip drawing.
    Rect visible{-1e9f, -1e9f, 2e9f, 2e9f};
    bool IsVisible(const Rect& screen) const { return screen.Overlaps(visible); }
    Vec2 ToScreen(Vec2 canvas) const { return {offset.x + canvas.x * scale, offset.y + canvas.y * scale}; }
    Rect ToScreen(const Rect& r) const { return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale}; }
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(const DrawContext& context) = 0;
};

// Components that clip everything on and below their object to a rect (a scroll view's viewport); see
// ui/clipper.h. Declared beside Drawable because components tell the scene renderer both once, when
// they are added (Component::drawable(), Component::clipper()), instead of being asked every frame.
class Clipper {
public:
    virtual ~Clipper() = default;
    // Whether it clips at all right now.
    virtual bool IsClipping() const { return true; }
    // The visible area in canvas units.
    virtual Rect ClipRect() const = 0;
};

}  // namespace engine

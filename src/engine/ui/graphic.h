// Graphic: what every UI picture and text shares - a colour, whether presses land on it, and where its
// rect lands on screen (scale applied; a turn about z rotates it, a turn about x or y flattens it).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace ui {

class Graphic : public engine::Component, public engine::Drawable {
public:
    engine::Color color{};
    // Presses reach only graphics that take taps; anything else lets them through to what lies below.
    bool takesTaps = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    // A tint laid over the colour (a button's pressed and disabled looks), so the scene's colour is kept.
    void SetStateTint(engine::Color tint) { stateTint_ = tint; }
    engine::Color stateTint() const { return stateTint_; }
    engine::Color DrawColor() const { return color * stateTint_; }

    // Whether a press at this canvas point lands on this graphic.
    bool HitTest(engine::Vec2 canvasPoint) const;

protected:
    // The rect on screen before rotation about z.
    engine::Rect ScreenRect(const engine::DrawContext& context) const;
    // Rotation about z and the rect's pivot, with the colour as tint.
    engine::DrawOptions Options(engine::Color tint) const;
    // Draws the source part of a texture into `part`, a piece of the whole rect `whole` that turns about
    // the whole rect's pivot.
    void DrawPart(const engine::DrawContext& context, const engine::Texture& texture, const engine::Rect& source,
                  const engine::Rect& part, const engine::Rect& whole, engine::Color tint) const;

private:
    engine::Color stateTint_{};
};

// The fields and operations every graphic registers; called from each graphic type's registration.
template <class T>
void DescribeGraphic(engine::TypeBuilder<T>& t) {
    t.template Field<engine::Color>("color", &Graphic::color);
    t.template Field<bool>("takesTaps", &Graphic::takesTaps);
    t.Method("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace ui

#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace ui {

STYLEDUEL_COMPONENT(Text) {
    DescribeGraphic(t);
    t.Field("text", &Text::text);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("wrap", &Text::wrap);
    t.Method("SetText", &Text::SetText);
}

namespace {
engine::TextAlign LineAlign(Alignment a) {
    switch (static_cast<int>(a) % 3) {
        case 1: return engine::TextAlign::Center;
        case 2: return engine::TextAlign::Right;
        default: return engine::TextAlign::Left;
    }
}
}  // namespace

void Text::Draw(const engine::DrawContext& context) {
    const engine::Color tint = DrawColor();
    if (text.empty() || tint.a <= 0) return;
    const engine::SceneObject& o = sceneObject();
    const engine::Rect area = ScreenRect(context);
    if (area.w <= 0 || area.h <= 0 || !context.IsVisible(area)) return;

    // The style ignores the object's own scale, so an animated scale never re-rasterises.
    style_.font = font;  // assigning equal text keeps its buffer: no allocation once set
    style_.pointSize = std::max(1, static_cast<int>(std::lround(fontSize * context.scale)));
    style_.wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(o.RectSize().x * context.scale))) : 0;
    style_.align = LineAlign(alignment);
    const engine::RenderedText& rendered = cache_.Get(context.text, style_, text);
    rendered_ = rendered.texture;
    if (!rendered.texture) return;

    // The object's scale and any flattening by a turn about x or y stretch the texture alike.
    const engine::Vec3 s = o.worldScale();
    const engine::Rect unturned = context.ToScreen(o.WorldRect());
    const engine::Vec2 size{rendered.size.w * std::fabs(s.x) * area.w / unturned.w,
                            rendered.size.h * std::fabs(s.y) * area.h / unturned.h};
    const engine::Rect placed = AlignIn(area, size, alignment);
    DrawPart(context, *rendered.texture, {}, placed, area, tint);
}

}  // namespace ui

/*
 * Lays children out in two passes: the first adds up their sizes and hands the total to FitTo, the
 * second places them in the rect as it then stands. Both passes skip children by the same Takes
 * test, so the measured length matches what gets placed.
 */
#include "engine/ui/line_layout.h"

#include <algorithm>

#include "engine/object.h"

namespace ui {

void LineLayout::ApplyLayout() {
    engine::SceneObject& o = sceneObject();
    // Along: the line's axis; across: the other one.
    auto along = [this](engine::Vec2 v) { return vertical_ ? v.y : v.x; };
    auto across = [this](engine::Vec2 v) { return vertical_ ? v.x : v.y; };
    auto make = [this](float a, float b) { return vertical_ ? engine::Vec2{b, a} : engine::Vec2{a, b}; };

    const float padAcross = vertical_ ? padding.Horizontal() : padding.Vertical();
    float length = 0, thickest = 0;
    int n = 0;
    for (const auto& child : o.children()) {
        if (!Takes(*child)) continue;
        const engine::Vec2 s = child->RectSize();
        length += along(s);
        thickest = std::max(thickest, across(s));
        ++n;
    }
    // Gaps lie only between children: three of length 50 with spacing 10 give 170, and none give
    // 0.
    length += std::max(0, n - 1) * spacing;
    if (stretchChildren) thickest = across(o.RectSize()) - padAcross;
    FitTo(engine::Vec2{(vertical_ ? thickest : length) + padding.Horizontal(),
                       (vertical_ ? length : thickest) + padding.Vertical()});

    // Read only now, since FitTo may have resized the rect.
    const engine::Vec2 size = o.RectSize();
    const engine::Rect area{padding.left, padding.top, size.x - padding.Horizontal(), size.y - padding.Vertical()};
    const engine::Vec2 f = AlignmentFraction(childAlignment);
    // Negative when the children outgrow the area; the block then overflows by the alignment's
    // fraction. With 300 available, 170 used and a fraction of 0.5, the line starts 65 in.
    const float freeAlong = along({area.w, area.h}) - length;
    float at = (vertical_ ? area.y : area.x) + freeAlong * along(f);
    for (const auto& child : o.children()) {
        if (!Takes(*child)) continue;
        engine::Vec2 s = child->RectSize();
        if (stretchChildren) s = make(along(s), across({area.w, area.h}));
        const float freeAcross = across({area.w, area.h}) - across(s);
        const float crossAt = (vertical_ ? area.x : area.y) + freeAcross * across(f);
        const engine::Vec2 corner = make(at, crossAt);
        Place(*child, {corner.x, corner.y, s.x, s.y});
        at += along(s) + spacing;
    }
}

}  // namespace ui

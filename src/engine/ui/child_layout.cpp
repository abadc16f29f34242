#include "engine/ui/child_layout.h"

#include <utility>

#include "engine/object.h"
#include "engine/ui/layout.h"

namespace ui {

void Describe(engine::RecordBuilder<RectOffset>& r) {
    r.Field("left", &RectOffset::left);
    r.Field("right", &RectOffset::right);
    r.Field("top", &RectOffset::top);
    r.Field("bottom", &RectOffset::bottom);
}

ChildLayout::~ChildLayout() { Layout::Remove(this); }
void ChildLayout::OnEnabled() { Layout::Add(this); }
void ChildLayout::OnDisabled() { Layout::Remove(this); }

void ChildLayout::MarkSettingsChanged() { Layout::SettingsChanged(); }

bool ChildLayout::Takes(const engine::SceneObject& child) { return child.isShown() && child.hasRect(); }

int ChildLayout::CountChildren() const {
    int n = 0;
    for (const auto& c : sceneObject().children()) n += Takes(*c);
    return n;
}

void ChildLayout::Place(engine::SceneObject& child, const engine::Rect& area) {
    // Anchored to the group's top-left corner, the pivot lands at the area's corner plus pivot * size.
    // A child already in place is left untouched, so a settled layout counts as no change.
    const engine::RectLayout& now = std::as_const(child).rect();
    const engine::Vec3 at{area.x + now.pivot.x * area.w, area.y + now.pivot.y * area.h, child.localOffset.z};
    const engine::Vec2 size{area.w, area.h};
    if (now.anchorFrom == engine::Vec2{} && now.anchorTo == engine::Vec2{} && now.sizeOffset == size && child.localOffset == at)
        return;
    engine::RectLayout& r = child.rect();
    r.anchorFrom = r.anchorTo = {0, 0};
    r.sizeOffset = size;
    child.localOffset = at;
}

void ChildLayout::FitTo(engine::Vec2 contentSize) {
    engine::SceneObject& o = sceneObject();
    if (!fitWidth && !fitHeight) return;
    const engine::RectLayout& now = std::as_const(o).rect();
    const engine::SceneObject* parent = o.parent();
    const engine::Vec2 parentSize = parent && parent->hasRect() ? parent->RectSize() : engine::Vec2{};
    // sizeOffset is what the rect adds to the stretch of its anchors.
    engine::Vec2 size = now.sizeOffset;
    if (fitWidth) size.x = contentSize.x - (now.anchorTo.x - now.anchorFrom.x) * parentSize.x;
    if (fitHeight) size.y = contentSize.y - (now.anchorTo.y - now.anchorFrom.y) * parentSize.y;
    if (size != now.sizeOffset || !o.hasRect()) o.rect().sizeOffset = size;
}

}  // namespace ui

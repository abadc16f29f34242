#include "platform/ui/layout_group.h"

#include "platform/engine/object.h"
#include "platform/ui/layout.h"

namespace ui {

void Describe(engine::RecordBuilder<RectOffset>& r) {
    r.Field("left", &RectOffset::left);
    r.Field("right", &RectOffset::right);
    r.Field("top", &RectOffset::top);
    r.Field("bottom", &RectOffset::bottom);
}

LayoutGroup::~LayoutGroup() { Layout::Remove(this); }
void LayoutGroup::OnEnabled() { Layout::Add(this); }
void LayoutGroup::OnDisabled() { Layout::Remove(this); }

bool LayoutGroup::Takes(const engine::SceneObject& child) { return child.activeSelf() && child.hasRect(); }

int LayoutGroup::CountChildren() const {
    int n = 0;
    for (const auto& c : sceneObject().children()) n += Takes(*c);
    return n;
}

void LayoutGroup::Place(engine::SceneObject& child, const engine::Rect& area) {
    engine::RectLayout& r = child.rect();
    // Anchored to the group's top-left corner, the pivot lands at the area's corner plus pivot * size.
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = {area.w, area.h};
    child.localPosition = {area.x + r.pivot.x * area.w, area.y + r.pivot.y * area.h, child.localPosition.z};
}

void LayoutGroup::FitTo(engine::Vec2 contentSize) {
    engine::SceneObject& o = sceneObject();
    if (!fitWidth && !fitHeight) return;
    engine::RectLayout& r = o.rect();
    const engine::SceneObject* parent = o.parent();
    const engine::Vec2 parentSize = parent && parent->hasRect() ? parent->RectSize() : engine::Vec2{};
    // sizeDelta is what the rect adds to the stretch of its anchors.
    if (fitWidth) r.sizeDelta.x = contentSize.x - (r.anchorMax.x - r.anchorMin.x) * parentSize.x;
    if (fitHeight) r.sizeDelta.y = contentSize.y - (r.anchorMax.y - r.anchorMin.y) * parentSize.y;
}

}  // namespace ui

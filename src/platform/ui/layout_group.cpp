#include "platform/ui/layout_group.h"

#include <utility>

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

bool LayoutGroup::SettingsChanged() {
    return Remember(shown_, std::optional{std::tuple{padding, childAlignment, fitWidth, fitHeight}});
}

bool LayoutGroup::Takes(const engine::SceneObject& child) { return child.activeSelf() && child.hasRect(); }

int LayoutGroup::CountChildren() const {
    int n = 0;
    for (const auto& c : sceneObject().children()) n += Takes(*c);
    return n;
}

void LayoutGroup::Place(engine::SceneObject& child, const engine::Rect& area) {
    // Anchored to the group's top-left corner, the pivot lands at the area's corner plus pivot * size.
    // A child already in place is left untouched, so a settled layout counts as no change.
    const engine::RectLayout& now = std::as_const(child).rect();
    const engine::Vec3 at{area.x + now.pivot.x * area.w, area.y + now.pivot.y * area.h, child.localPosition.z};
    const engine::Vec2 size{area.w, area.h};
    if (now.anchorMin == engine::Vec2{} && now.anchorMax == engine::Vec2{} && now.sizeDelta == size && child.localPosition == at)
        return;
    engine::RectLayout& r = child.rect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = size;
    child.localPosition = at;
}

void LayoutGroup::FitTo(engine::Vec2 contentSize) {
    engine::SceneObject& o = sceneObject();
    if (!fitWidth && !fitHeight) return;
    const engine::RectLayout& now = std::as_const(o).rect();
    const engine::SceneObject* parent = o.parent();
    const engine::Vec2 parentSize = parent && parent->hasRect() ? parent->RectSize() : engine::Vec2{};
    // sizeDelta is what the rect adds to the stretch of its anchors.
    engine::Vec2 size = now.sizeDelta;
    if (fitWidth) size.x = contentSize.x - (now.anchorMax.x - now.anchorMin.x) * parentSize.x;
    if (fitHeight) size.y = contentSize.y - (now.anchorMax.y - now.anchorMin.y) * parentSize.y;
    if (size != now.sizeDelta || !o.hasRect()) o.rect().sizeDelta = size;
}

}  // namespace ui

// ChildLayout: the shared part of the grid and line layouts - padding, alignment of the children's block,
// which children take part (active ones with a rect), and placing a child at a spot of the group's rect.
// A group may also size its own rect to hold its children (fitWidth/fitHeight), so that a scroll view
// whose content carries it knows how far it scrolls.
#pragma once

#include <cstddef>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/ui/alignment.h"

namespace engine {
class SceneObject;
}

namespace ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};
void Describe(engine::RecordBuilder<RectOffset>& r);

class ChildLayout : public engine::Component {
public:
    ~ChildLayout() override;
    RectOffset padding;
    Alignment childAlignment = Alignment::upperLeft;
    bool fitWidth = false;
    bool fitHeight = false;

    // Places the children now (the layout pass calls it whenever something it reads may have changed).
    virtual void ApplyLayout() = 0;
    // Code that changes the settings directly calls it, so that the next layout pass places the children
    // anew; settings written as fields (the driver's set) call it on their own. Nothing is compared per frame.
    void MarkSettingsChanged();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFieldsWritten() override { MarkSettingsChanged(); }

protected:
    // Children that take part in the layout: active, with a rect.
    static bool Takes(const engine::SceneObject& child);
    int CountChildren() const;
    // Puts a child's rect at `area` (canvas units from the group rect's top-left corner, before scale).
    static void Place(engine::SceneObject& child, const engine::Rect& area);
    // Resizes the group's own rect along the fitted axes to hold content of this size.
    void FitTo(engine::Vec2 contentSize);

private:
    friend class Layout;
    std::size_t layoutSlot_ = static_cast<std::size_t>(-1);  // its place in the layout pass's list
};

template <class T>
void DescribeChildLayout(engine::TypeBuilder<T>& t) {
    t.template Field<RectOffset>("padding", &ChildLayout::padding);
    t.template Field<Alignment>("childAlignment", &ChildLayout::childAlignment);
    t.template Field<bool>("fitWidth", &ChildLayout::fitWidth);
    t.template Field<bool>("fitHeight", &ChildLayout::fitHeight);
}

}  // namespace ui

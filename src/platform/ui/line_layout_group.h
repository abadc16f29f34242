// LineLayoutGroup: lays the active children out one after another along one axis (the shared part of
// HorizontalLayoutGroup and VerticalLayoutGroup) - spacing between them, padding, the block aligned in
// the rect, children optionally stretched across the other axis, and the rect optionally sized to fit.
#pragma once

#include "platform/ui/layout_group.h"

namespace ui {

class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Children take the full padded size across the line (a vertical list's entries its width).
    bool stretchChildren = false;

    void ApplyLayout() override;
    bool SettingsChanged() override;

protected:
    explicit LineLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    std::optional<std::tuple<float, bool>> shownLine_;
};

template <class T>
void DescribeLineLayoutGroup(engine::TypeBuilder<T>& t) {
    DescribeLayoutGroup(t);
    t.template Field<float>("spacing", &LineLayoutGroup::spacing);
    t.template Field<bool>("stretchChildren", &LineLayoutGroup::stretchChildren);
}

}  // namespace ui

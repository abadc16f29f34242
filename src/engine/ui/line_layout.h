// LineLayout: lays the active children out one after another along one axis (the shared part of
// RowLayout and ColumnLayout) - spacing between them, padding, the block aligned in
// the rect, children optionally stretched across the other axis, and the rect optionally sized to fit.
#pragma once

#include "engine/ui/child_layout.h"

namespace ui {

class LineLayout : public ChildLayout {
public:
    float spacing = 0;
    // Children take the full padded size across the line (a vertical list's entries its width).
    bool stretchChildren = false;

    void ApplyLayout() override;

protected:
    explicit LineLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

template <class T>
void DescribeLineLayout(engine::TypeBuilder<T>& t) {
    DescribeChildLayout(t);
    t.template Field<float>("spacing", &LineLayout::spacing);
    t.template Field<bool>("stretchChildren", &LineLayout::stretchChildren);
}

}  // namespace ui

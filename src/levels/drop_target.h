// What a dragged level object is let go onto: on release, the first component under it that implements
// DropTarget is told (before the object springs back to its rest position).
#pragma once

namespace levels {

class Drag;

class DropTarget {
public:
    virtual ~DropTarget() = default;
    virtual void OnDrop(Drag& dropped) = 0;
};

}  // namespace levels

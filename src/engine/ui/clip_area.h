// ClipArea: clips its object and everything below it to the object's rect (a scroll view's viewport).
#pragma once

#include "engine/component.h"
#include "engine/ui/clipper.h"

namespace ui {

class ClipArea : public engine::Component, public Clipper {
public:
    engine::Rect ClipRect() const override;
};

}  // namespace ui

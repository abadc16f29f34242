/*
 * Supplies the object's own world rectangle as the clip area for drawing.
 */
#include "platform/ui/rect_mask.h"

#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace ui {

STYLEDUEL_COMPONENT(RectMask) {}

engine::Rect RectMask::ClipRect() const { return sceneObject().WorldRect(); }

}  // namespace ui

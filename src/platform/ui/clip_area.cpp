/*
 * Registers a clipping component without fields, whose visible area is its object's world rect.
 */
#include "platform/ui/clip_area.h"

#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace ui {

STYLEDUEL_COMPONENT(ClipArea) {}

engine::Rect ClipArea::ClipRect() const { return sceneObject().WorldRect(); }

}  // namespace ui

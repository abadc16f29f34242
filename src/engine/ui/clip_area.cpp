/*
 * Registers a clip component without fields that clips to its object's world rect.
 */
#include "engine/ui/clip_area.h"

#include "engine/object.h"
#include "engine/registry.h"

namespace ui {

STYLEDUEL_COMPONENT(ClipArea) {}

engine::Rect ClipArea::ClipRect() const { return sceneObject().WorldRect(); }

}  // namespace ui

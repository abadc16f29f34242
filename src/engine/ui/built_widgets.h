// Widgets built in code rather than from a scene file, for the screens the device's services draw over
// the game (an ad, the store's purchase sheet): their root, a rect child placed by anchors, pivot, size and offset,
// a child that fills its parent, and a text label.
#pragma once

#include "engine/math.h"
#include "engine/ui/alignment.h"

namespace engine {
class SceneObject;
}

namespace ui {

class Text;

// A root that survives scene loads, with a canvas of its own at the reference size drawn above the
// scenes' canvases in `sortingOrder`.
engine::SceneObject* AddOverlayRoot(const char* name, int sortingOrder);
engine::SceneObject* AddRectChild(engine::SceneObject* parent, const char* name, engine::Vec2 anchorFrom,
                                  engine::Vec2 anchorTo, engine::Vec2 pivot, engine::Vec2 size,
                                  engine::Vec2 offset = {});
engine::SceneObject* AddFillingChild(engine::SceneObject* parent, const char* name);
Text* AddLabel(engine::SceneObject* object, int fontSize, engine::Color color,
               Alignment alignment = Alignment::middleCenter);

}  // namespace ui

/*
 * Builds interface objects directly in the world: an overlay root with its own canvas, rect
 * children beneath a parent, and text labels attached to an existing object. The returned pointers
 * let callers nest further children or adjust what was made.
 */
#include "engine/ui/built_widgets.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace ui {

engine::SceneObject* AddOverlayRoot(const char* name, int sortingOrder) {
    engine::SceneObject* root = engine::World::Get().CreateObject(name);
    root->SetPersistent(true);
    // This size is only a starting value; when Canvas::Fit runs on the root, it replaces it with
    // the output's logical size.
    root->rect() = engine::RectLayout{{0, 0}, {0, 0}, {0, 0}, {1080, 1920}};
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

engine::SceneObject* AddRectChild(engine::SceneObject* parent, const char* name, engine::Vec2 anchorFrom,
                                  engine::Vec2 anchorTo, engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 offset) {
    engine::SceneObject* o = engine::World::Get().CreateObject(name, parent);
    engine::RectLayout& r = o->rect();
    r.anchorFrom = anchorFrom;
    r.anchorTo = anchorTo;
    r.pivot = pivot;
    r.sizeOffset = size;
    o->localOffset = {offset.x, offset.y, 0};
    return o;
}

engine::SceneObject* AddFillingChild(engine::SceneObject* parent, const char* name) {
    // The anchors span the whole parent, so a size of zero adds nothing to that span and the child
    // matches its parent.
    return AddRectChild(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

Text* AddLabel(engine::SceneObject* object, int fontSize, engine::Color color, Alignment alignment) {
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    return text;
}

}  // namespace ui

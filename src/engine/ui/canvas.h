// Canvas: the root of a screen's UI. Screens are laid out on a 1080x1920 portrait reference and scaled to
// the output so that the whole reference always shows (scale = min(outW/1080, outH/1920)); the root rect
// then covers the whole output (output / scale canvas units, so at least 1080x1920), and anything
// anchored to its edges reaches the edges of a phone or tablet screen alike.
//
// Canvas units are y-down with (0, 0) at the output's top-left corner: pixel = canvas * scale.
// For the driver's tap: Canvas::ScreenCenterOf(object) gives the output pixel at the centre of an
// object's rect, to hand to ui::PointerInput.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {
class SceneObject;
}

namespace ui {

// How canvas units map to output pixels: pixel = offset + canvas * scale.
struct CanvasMapping {
    float scale = 1;
    engine::Vec2 offset{};
    engine::Vec2 ToScreen(engine::Vec2 canvas) const { return {offset.x + canvas.x * scale, offset.y + canvas.y * scale}; }
    engine::Vec2 ToCanvas(engine::Vec2 screen) const {
        return {(screen.x - offset.x) / scale, (screen.y - offset.y) / scale};
    }
};

class Canvas : public engine::Component {
public:
    engine::Vec2 referenceResolution{1080, 1920};
    // Canvases draw in rising order (a full-screen overlay sits on a higher one); equal orders keep the
    // order of their roots. Objects without a canvas count as order 0.
    int sortingOrder = 0;

    // The scale that shows the whole reference on an output of this size.
    static CanvasMapping MappingFor(engine::Size output, engine::Vec2 reference);
    // The mapping for the installed renderer's output (the reference size itself when there is none).
    CanvasMapping Mapping() const;
    engine::Vec2 ScreenFromCanvas(engine::Vec2 canvasPoint) const { return Mapping().ToScreen(canvasPoint); }
    engine::Vec2 CanvasFromScreen(engine::Vec2 screenPoint) const { return Mapping().ToCanvas(screenPoint); }

    // Sizes the root rect to cover the whole output. Layout refreshes call it; so does becoming active.
    void Fit();

    // The canvas at the root of an object's tree, or null.
    static Canvas* Of(const engine::SceneObject& object);
    // The mapping an object draws with: its root canvas's, or one to one without a canvas.
    static CanvasMapping MappingOf(const engine::SceneObject& object);
    // The output pixel at the centre of the object's rect, after a layout refresh; none without a rect.
    static std::optional<engine::Vec2> ScreenCenterOf(const engine::SceneObject& object);
    // Every root of the world in draw order (by canvas sorting order, then root order). Fills `out`.
    static void RootsInDrawOrder(std::vector<engine::SceneObject*>& out);

    void OnCreate() override { Fit(); }
    void OnEnabled() override { Fit(); }
};

}  // namespace ui

// The scene renderer: draws every root of the world each frame (an engine Render-phase system). Roots go
// in canvas sorting order, each tree depth-first with children after their parent and later siblings on
// top; every enabled Drawable component of an active object draws with its canvas's mapping from canvas
// units to output pixels. Scroll viewports (Clipper components) clip their subtree, and what falls
// outside the visible area is skipped: inside a viewport, a list entry (a child of a layout group) lying
// farther outside the visible area than its own size is skipped whole, so a long list costs about what
// its visible entries cost. The walk allocates nothing once warmed up.
//
// Screenshots: the renderer keeps the last frame, so after a step `engine::SaveScreenshot(renderer, file)` shows
// it; to capture the current state without running a frame, call RenderFrame() first.
#pragma once

#include <span>

#include "engine/math.h"

namespace backend {
class Renderer;
class TextRasterizer;
}  // namespace backend

namespace engine {
using backend::Renderer;
using backend::TextRasterizer;
class SceneObject;
class TextureCache;
}  // namespace engine

namespace ui {

class SceneRenderer {
public:
    // A whole frame on the installed services: begin (clear), layout refresh, the scene, present.
    // Does nothing when no renderer is installed.
    static void RenderFrame();
    // The same with these subtrees left out, as if hidden, without switching anything off (a photo of
    // the stage without the controls).
    static void RenderFrameWithout(std::span<engine::SceneObject* const> leftOut);
    // The scene only, into a frame the caller has begun and will present.
    static void DrawScene(engine::Renderer& renderer, engine::TextureCache& textures, engine::TextRasterizer& text);

    static void SetClearColor(engine::Color color);
    static engine::Color ClearColor();
};

}  // namespace ui

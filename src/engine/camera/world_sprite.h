// WorldSprite: a picture in the 2D world (the level scenes), drawn through the main 2D camera. It
// covers `size` world units around its object's position (scaled by the object), optionally fitted inside
// that box with the picture's aspect kept. Objects draw in tree order, so later siblings sit on top.
#pragma once

#include <string>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace engine {

class WorldSprite : public Component, public Drawable {
public:
    Sprite sprite;
    Color color{};
    Vec2 size{1, 1};             // world units before the object's scale
    bool keepAspect = false;  // fit the whole picture inside the box
    bool flipX = false;

    void SetSprite(std::string path) { sprite = {std::move(path)}; }
    // The box on screen (output pixels) this sprite covers with the main camera, before aspect fitting.
    bool ScreenBox(Rect& out) const;

    void Draw(const DrawContext& context) override;

private:
    TexturePtr texture_;
    std::string loadedPath_;
};

}  // namespace engine

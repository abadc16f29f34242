// TextureImage: a whole texture in a UI rect, tinted by its colour - one handed over at run time (a
// downloaded promotion icon) or one named by path in scene data. The run-time texture wins; without
// either it fills its rect with the colour.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace ui {

class TextureImage : public Graphic {
public:
    std::string texturePath;
    bool keepAspect = false;

    void SetTexture(engine::TexturePtr texture) { texture_ = std::move(texture); }
    const engine::TexturePtr& texture() const { return texture_; }

    void Draw(const engine::DrawContext& context) override;

private:
    engine::TexturePtr texture_;
    engine::TexturePtr pathTexture_;
    std::string loadedPath_;
};

}  // namespace ui

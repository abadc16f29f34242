// Text: a label in a UI rect (SDL2_ttf), wrapped to the rect's width when `wrap` is on and aligned in it.
// It is rasterised at the output's pixel size (fontSize canvas units times the canvas scale) and only
// again when the text, font, size, wrap width or output scale change; colour is a draw-time tint and an
// object's own scale (a growing entrance) stretches the same texture. Labels let presses through by
// default (takesTaps false), so a caption never steals a tap from the button under it.
#pragma once

#include <string>

#include "engine/render/text_rasterizer.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace ui {

class Text : public Graphic {
public:
    Text() { takesTaps = false; }

    std::string text;
    std::string font = "fonts/Quicksand-Bold.ttf";
    int fontSize = 48;  // canvas units
    Alignment alignment = Alignment::upperLeft;
    bool wrap = true;

    void SetText(std::string value) { text = std::move(value); }

    void Draw(const engine::DrawContext& context) override;

    // The texture of the last rasterised text (null before the first draw or for empty text); a new
    // one appears only when the text or its style changed.
    const engine::TexturePtr& texture() const { return rendered_; }

private:
    engine::CachedText cache_;
    engine::TextStyle style_;
    engine::TexturePtr rendered_;
};

}  // namespace ui

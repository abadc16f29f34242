// Text drawn into textures with SDL2_ttf. Each font file is opened once and set to the point size each
// use asks for. Laying the block
// out in its rect (where it sits, how it is scaled) is the text widget's job; the rasterizer aligns the
// lines of a wrapped block against each other.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "fonts/Quicksand-Regular.ttf";  // resource path
    int pointSize = 32;
    // Rasterise in white and tint at draw time to change colour without a new texture.
    Color color{};
    int wrapWidth = 0;  // pixels; 0 breaks only at line breaks in the text
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

struct RenderedText {
    TexturePtr texture;  // null when there is nothing to draw (empty text, missing font)
    Size size;
};

class TextRasterizer {
public:
    explicit TextRasterizer(Renderer& renderer);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    RenderedText Render(const TextStyle& style, std::string_view text);
    // Width and height of the text on one line (line breaks not applied), without drawing it.
    Size MeasureLine(const TextStyle& style, std::string_view text);
    // Distance between baselines of two wrapped lines; 0 when the font is missing.
    int LineHeight(const TextStyle& style);

    // The opened font at that size, or null (logged once per path) when it cannot be opened.
    TTF_Font* Font(const std::string& path, int pointSize);

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pointSize = 0;
    };
    Renderer& renderer_;
    std::map<std::string, OpenFont, std::less<>> fonts_;
};

// What a text widget keeps: its last rasterised text, made again only when the text or its style change.
class CachedText {
public:
    const RenderedText& Get(TextRasterizer& rasterizer, const TextStyle& style, std::string_view text);
    void Invalidate() { valid_ = false; }

private:
    bool valid_ = false;
    TextStyle style_;
    std::string text_;
    RenderedText rendered_;
};

}  // namespace engine

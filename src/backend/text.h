// Text drawn into textures with a font file. Laying the block out in its rect (where it sits, how it is
// scaled) is the text widget's job; the rasterizer wraps lines and aligns them against each other. Each
// backend rasterises with the platform's own text engine (SDL2_ttf, the browser's canvas).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/renderer.h"

namespace backend {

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

// The most of a text that is laid out and drawn: far more than any label or description holds. Line
// breaking takes time that grows with the square of the length; longer texts are drawn as their first part
// (whole characters), with a log line.
inline constexpr std::size_t kMaxDrawnTextBytes = 4096;
std::string_view DrawnPart(std::string_view text);

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual RenderedText Render(const TextStyle& style, std::string_view text) = 0;
    // Width and height of the text on one line (line breaks not applied), without drawing it.
    virtual Size MeasureLine(const TextStyle& style, std::string_view text) = 0;
    // Distance between baselines of two wrapped lines; 0 when the font is missing.
    virtual int LineHeight(const TextStyle& style) = 0;
};

// Finds the file of a font's resource path (the engine's asset roots).
using FontFinder = std::function<std::optional<std::filesystem::path>(std::string_view resource)>;

// The backend's rasterizer, making its textures on `renderer`.
std::unique_ptr<TextRasterizer> CreateTextRasterizer(Renderer& renderer, FontFinder findFont);

}  // namespace backend

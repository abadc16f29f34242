// Text for the browser: the page's 2D canvas rasterises it with the bundled font, the renderer's textures
// hold it. Each font file becomes a font face once.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "backend/log.h"
#include "backend/text.h"
#include "backend/web/web_calls.h"
#include "backend/web/web_renderer.h"

namespace backend::web {
namespace {

// Draws and measures text by handing it to the page's canvas. Rendering, measuring and line height
// all begin by turning the style's font path into the page's font number through one cache, and a
// 0 there ends the call with an empty result. A rendered picture comes back as an id, which the
// renderer adopts as a texture, so the renderer must outlive the rasterizer that refers to it.
int AlignCode(TextAlign align) { return align == TextAlign::Center ? 1 : align == TextAlign::Right ? 2 : 0; }

class CanvasRasterizer final : public TextRasterizer {
public:
    CanvasRasterizer(WebRenderer& renderer, FontFinder findFont) : renderer_(renderer), findFont_(std::move(findFont)) {}

    RenderedText Render(const TextStyle& style, std::string_view text) override {
        const int font = Font(style.font);
        if (!font) return {};
        // Empty text gets no texture but still reports one line's height, so a caller can keep
        // room for the row.
        if (text.empty()) return {nullptr, {0, sdweb_text_line_height(font, style.pointSize)}};
        // The copy supplies the terminating zero that c_str() needs; a string_view does not
        // promise one.
        const std::string drawn(DrawnPart(text));
        Size size;
        // Red goes in the top byte and alpha in the lowest: the bytes 255, 0, 0, 255 give
        // 0xFF0000FF. Widening to unsigned first keeps a red of 128 or more out of an int's sign
        // bit.
        const unsigned rgba = (unsigned{ToByte(style.color.r)} << 24) | (unsigned{ToByte(style.color.g)} << 16) |
                              (unsigned{ToByte(style.color.b)} << 8) | unsigned{ToByte(style.color.a)};
        const int id = sdweb_text_render(font, style.pointSize, rgba, drawn.c_str(), std::max(0, style.wrapWidth),
                                         AlignCode(style.align), &size.w, &size.h);
        if (id == 0) {
            Log("Text could not be drawn: the page's canvas refused it");
            return {};
        }
        return {renderer_.Adopt(id, size), size};
    }

    Size MeasureLine(const TextStyle& style, std::string_view text) override {
        const int font = Font(style.font);
        if (!font) return {};
        Size size{0, sdweb_text_line_height(font, style.pointSize)};
        if (!text.empty()) sdweb_text_measure(font, style.pointSize, std::string(DrawnPart(text)).c_str(), &size.w, &size.h);
        return size;
    }

    int LineHeight(const TextStyle& style) override {
        const int font = Font(style.font);
        return font ? sdweb_text_line_height(font, style.pointSize) : 0;
    }

private:
    // The page's font face for the resource path, or 0 (logged once per path).
    int Font(const std::string& path) {
        auto found = fonts_.find(path);
        if (found != fonts_.end()) return found->second;
        int font = 0;
        if (auto file = findFont_(path)) {
            font = sdweb_font(file->string().c_str());
            if (!font) Log("Font unreadable: " + path);
        } else {
            Log("Font not found: " + path);
        }
        // A failure is stored as 0 as well, so a missing font is searched for and logged on its
        // first use only.
        fonts_.emplace(path, font);
        return font;
    }

    WebRenderer& renderer_;
    FontFinder findFont_;
    std::map<std::string, int, std::less<>> fonts_;
};

}  // namespace
}  // namespace backend::web

namespace backend {

std::unique_ptr<TextRasterizer> CreateTextRasterizer(Renderer& renderer, FontFinder findFont) {
    return std::make_unique<web::CanvasRasterizer>(static_cast<web::WebRenderer&>(renderer), std::move(findFont));
}

}  // namespace backend

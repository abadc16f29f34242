// Rasterising text with SDL2_ttf. Each font file is opened once and set to the point size each use asks for.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>

#include "backend/log.h"
#include "backend/sdl/sdl_memory.h"
#include "backend/text.h"

namespace backend::sdl {
namespace {

// Turns styled text into textures and measures it with SDL_ttf. Rendering and both measuring calls
// first get their font from one cache, which sets it to the wanted size; the font object is
// shared, so its size and alignment are whatever the last call left. Rendered pixels are converted
// to packed RGBA and handed to the renderer, which makes the texture.
int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

class TtfRasterizer final : public TextRasterizer {
public:
    TtfRasterizer(Renderer& renderer, FontFinder findFont) : renderer_(renderer), findFont_(std::move(findFont)) {
        // A failed start is only logged; fonts then fail to open and the calls return empty
        // results.
        if (TTF_Init() != 0) Log(std::string("Cannot start the text engine: ") + TTF_GetError());
    }
    ~TtfRasterizer() override {
        // Fonts must be closed before TTF_Quit. Entries for fonts that never opened hold null.
        for (auto& [path, open] : fonts_)
            if (open.font) TTF_CloseFont(open.font);
        TTF_Quit();
    }

    RenderedText Render(const TextStyle& style, std::string_view text) override {
        TTF_Font* font = Font(style.font, style.pointSize);
        if (!font) return {};
        // Empty text has no texture but keeps the font's height, so a null texture alone does not
        // mean failure.
        if (text.empty()) return {nullptr, {0, TTF_FontHeight(font)}};
        const LoadingArt loading;
        text = DrawnPart(text);
        TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
        const SDL_Color color{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), ToByte(style.color.a)};
        // A string_view need not end in a zero, which the C call relies on.
        const std::string terminated(text);
        // A negative wrap width would turn into a huge unsigned one, so it becomes 0, which breaks
        // lines only at newlines.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), color,
                                                              static_cast<Uint32>(std::max(0, style.wrapWidth)));
        if (!surface) {
            Log("Text could not be drawn: " + std::string(TTF_GetError()));
            return {};
        }
        // Made through the renderer's own interface, so text reaches any renderer, also one in front of
        // another (a benchmark's recorder).
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The converted surface is a separate copy, so the first one can go before the result is
        // checked.
        SDL_FreeSurface(surface);
        if (!rgba) {
            Log("Text could not be drawn: " + std::string(SDL_GetError()));
            return {};
        }
        RenderedText rendered{nullptr, {rgba->w, rgba->h}};
        // CreateTexture takes no row pitch, so rows must be packed: 10 pixels wide means 40 bytes.
        if (rgba->pitch == rgba->w * 4)
            rendered.texture = renderer_.CreateTexture(
                rgba->w, rgba->h, {static_cast<const std::uint8_t*>(rgba->pixels), static_cast<std::size_t>(rgba->pitch) * rgba->h});
        SDL_FreeSurface(rgba);
        return rendered;
    }

    // Measures a single line: the style's wrap width and alignment play no part.
    Size MeasureLine(const TextStyle& style, std::string_view text) override {
        TTF_Font* font = Font(style.font, style.pointSize);
        if (!font) return {};
        Size size{0, TTF_FontHeight(font)};
        if (!text.empty()) TTF_SizeUTF8(font, std::string(DrawnPart(text)).c_str(), &size.w, &size.h);
        return size;
    }

    int LineHeight(const TextStyle& style) override {
        // The line skip is the advance from one line to the next, which can differ from the font
        // height used for sizes above.
        TTF_Font* font = Font(style.font, style.pointSize);
        return font ? TTF_FontLineSkip(font) : 0;
    }

private:
    // The opened font at that size, or null (logged once per path) when it cannot be opened.
    TTF_Font* Font(const std::string& path, int pointSize) {
        auto found = fonts_.find(path);
        if (found == fonts_.end()) {
            OpenFont open;
            if (auto file = findFont_(path)) {
                open.font = TTF_OpenFont(file->string().c_str(), pointSize);
                open.pointSize = pointSize;
                if (!open.font) Log("Font unreadable: " + path + " (" + TTF_GetError() + ")");
            } else {
                Log("Font not found: " + path);
            }
            // Failures are stored too, with a null font, so a missing file is neither searched for
            // nor logged again.
            found = fonts_.emplace(path, open).first;
        }
        OpenFont& open = found->second;
        if (open.font && open.pointSize != pointSize) {
            // On failure pointSize keeps its old value, so the next call at this size tries again.
            if (TTF_SetFontSize(open.font, pointSize) != 0) {
                Log("Font size " + std::to_string(pointSize) + " unavailable for " + path + " (" + TTF_GetError() + ")");
                return nullptr;
            }
            open.pointSize = pointSize;
        }
        return open.font;
    }

    struct OpenFont {
        TTF_Font* font = nullptr;
        // The size the font is set to now, not the one it was opened at.
        int pointSize = 0;
    };
    // Held by reference, so the renderer must outlive the rasterizer.
    Renderer& renderer_;
    FontFinder findFont_;
    std::map<std::string, OpenFont, std::less<>> fonts_;
};

}  // namespace
}  // namespace backend::sdl

namespace backend {

std::unique_ptr<TextRasterizer> CreateTextRasterizer(Renderer& renderer, FontFinder findFont) {
    return std::make_unique<sdl::TtfRasterizer>(renderer, std::move(findFont));
}

}  // namespace backend

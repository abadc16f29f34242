// Rasterising text with SDL2_ttf, and the per-widget cache that keeps it from happening every frame.
#include "engine/render/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {
// The most of a text that is laid out and drawn: far more than any label or description holds. The font
// library's line breaking takes time that grows with the square of the length, and a text of some megabytes
// overflows it; longer texts are drawn as their first part, with a log line.
constexpr std::size_t kMaxDrawnBytes = 4096;

std::string_view DrawnPart(std::string_view text) {
    if (text.size() <= kMaxDrawnBytes) return text;
    std::size_t cut = kMaxDrawnBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    Log("Text of " + std::to_string(text.size()) + " bytes is drawn as its first " + std::to_string(cut) + " bytes");
    return text.substr(0, cut);
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

TextRasterizer::TextRasterizer(Renderer& renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) Log(std::string("Cannot start the text engine: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& [path, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    TTF_Quit();
}

TTF_Font* TextRasterizer::Font(const std::string& path, int pointSize) {
    auto found = fonts_.find(path);
    if (found == fonts_.end()) {
        OpenFont open;
        if (auto file = Resources::Resolve(path)) {
            open.font = TTF_OpenFont(file->string().c_str(), pointSize);
            open.pointSize = pointSize;
            if (!open.font) Log("Font unreadable: " + path + " (" + TTF_GetError() + ")");
        } else {
            Log("Font not found: " + path);
        }
        found = fonts_.emplace(path, open).first;
    }
    OpenFont& open = found->second;
    if (open.font && open.pointSize != pointSize) {
        if (TTF_SetFontSize(open.font, pointSize) != 0) {
            Log("Font size " + std::to_string(pointSize) + " unavailable for " + path + " (" + TTF_GetError() + ")");
            return nullptr;
        }
        open.pointSize = pointSize;
    }
    return open.font;
}

RenderedText TextRasterizer::Render(const TextStyle& style, std::string_view text) {
    TTF_Font* font = Font(style.font, style.pointSize);
    if (!font) return {};
    if (text.empty()) return {nullptr, {0, TTF_FontHeight(font)}};
    text = DrawnPart(text);
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
    const SDL_Color color{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), ToByte(style.color.a)};
    const std::string terminated(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), color, static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (!surface) {
        Log("Text could not be drawn: " + std::string(TTF_GetError()));
        return {};
    }
    RenderedText rendered{renderer_.CreateTexture(surface), {surface->w, surface->h}};
    SDL_FreeSurface(surface);
    return rendered;
}

Size TextRasterizer::MeasureLine(const TextStyle& style, std::string_view text) {
    TTF_Font* font = Font(style.font, style.pointSize);
    if (!font) return {};
    Size size{0, TTF_FontHeight(font)};
    if (!text.empty()) TTF_SizeUTF8(font, std::string(DrawnPart(text)).c_str(), &size.w, &size.h);
    return size;
}

int TextRasterizer::LineHeight(const TextStyle& style) {
    TTF_Font* font = Font(style.font, style.pointSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

const RenderedText& CachedText::Get(TextRasterizer& rasterizer, const TextStyle& style, std::string_view text) {
    if (valid_ && style == style_ && text == text_) return rendered_;
    rendered_ = rasterizer.Render(style, text);
    style_ = style;
    text_.assign(text);
    valid_ = true;
    return rendered_;
}

}  // namespace engine

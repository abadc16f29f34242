// The per-widget text cache.
#include "engine/render/text_rasterizer.h"

namespace engine {

const RenderedText& CachedText::Get(TextRasterizer& rasterizer, const TextStyle& style, std::string_view text) {
    // The returned reference points into this object, so a later Get that renders again changes
    // what an earlier caller still refers to.
    if (valid_ && style == style_ && text == text_) return rendered_;
    rendered_ = rasterizer.Render(style, text);
    style_ = style;
    text_.assign(text);
    valid_ = true;
    return rendered_;
}

}  // namespace engine

// Text drawn into textures by the backend's rasterizer (backend/text.h), under the engine's names, and the
// per-widget cache that keeps it from happening every frame.
#pragma once

#include <string>
#include <string_view>

#include "backend/text.h"
#include "engine/render/renderer.h"

namespace engine {

using backend::RenderedText;
using backend::TextAlign;
using backend::TextRasterizer;
using backend::TextStyle;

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

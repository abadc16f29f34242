// The parts of the renderer that every backend shares: nine-slicing and the clip stack.
#include "backend/renderer.h"

#include <algorithm>
#include <cmath>

namespace backend {

// Adding a half before the cut to an integer rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 =
// 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

namespace {
// Splits a span into head, middle and tail, shrinking head and tail evenly when they do not fit.
struct Split {
    float head, tail;
};
// Borders of 30 and 10 in a length of 20 get the scale 0.5 and become 15 and 5, which leaves no
// middle.
Split FitBorders(float head, float tail, float length) {
    const float both = head + tail;
    // Returning for a sum of zero or less also keeps the division below from dividing by zero.
    if (both <= length || both <= 0) return {head, tail};
    const float scale = length / both;
    return {head * scale, tail * scale};
}

// Rects that do not meet give a width or height of 0, not a negative one, so a later intersection
// stays empty.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void Renderer::DrawNineSlice(const Texture& texture, const Rect& source, Insets border, const Rect& destination,
                             Color tint, float borderScale) {
    const Rect src = source.w > 0 && source.h > 0
                         ? source
                         : Rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    const Split sx = FitBorders(border.left * borderScale, border.right * borderScale, destination.w);
    const Split sy = FitBorders(border.top * borderScale, border.bottom * borderScale, destination.h);

    // Source edges use the unscaled border and destination edges the scaled one: a left border of
    // 8 at scale 2 reads 8 texture pixels and covers 16 on screen.
    const float srcX[4] = {src.x, src.x + border.left, src.x + src.w - border.right, src.x + src.w};
    const float srcY[4] = {src.y, src.y + border.top, src.y + src.h - border.bottom, src.y + src.h};
    // Edges on whole pixels: neighbouring pieces then meet exactly, with no seam between them.
    const float dstX[4] = {std::round(destination.x), std::round(destination.x + sx.head),
                           std::round(destination.x + destination.w - sx.tail), std::round(destination.x + destination.w)};
    const float dstY[4] = {std::round(destination.y), std::round(destination.y + sy.head),
                           std::round(destination.y + destination.h - sy.tail), std::round(destination.y + destination.h)};

    DrawOptions options;
    options.tint = tint;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const Rect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // The skip is needed for more than speed: DrawTexture takes an empty source to mean
            // the whole texture, so a panel with a zero border would get stray full copies.
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            DrawTexture(texture, s, d, options);
        }
    }
}

// The stack holds rects that are already intersected, so the top alone is the whole clip in force
// and PopClip can restore the outer one without recomputing.
void Renderer::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip(clips_.back());
}

// Popping an empty stack is harmless and just applies "no clip" again.
void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip(clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()));
}

}  // namespace backend

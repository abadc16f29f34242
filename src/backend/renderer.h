// The one drawing interface the engine uses, which every backend implements: textured quads with tint,
// rotation and flips, nine-sliced panels, filled rects, a clip stack for scroll views, reading the finished
// frame back (screenshots), and textures made from pixels, picture files or picture bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/geometry.h"

namespace backend {

struct Size {
    int w = 0, h = 0;
    constexpr bool operator==(const Size&) const = default;
};

// A texture owned by one renderer. Shared by handle; its pixels live on the renderer's side.
class Texture {
public:
    virtual ~Texture() = default;
    Size GetSize() const { return size_; }
    int Width() const { return size_.w; }
    int Height() const { return size_.h; }

protected:
    explicit Texture(Size size) : size_(size) {}

private:
    Size size_;
};
using TexturePtr = std::shared_ptr<Texture>;

// Border widths in texture pixels that stay unstretched when a panel is nine-sliced.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct DrawOptions {
    Color tint{};
    float rotationDegrees = 0;  // clockwise on screen, around the pivot
    Vec2 pivot{0.5f, 0.5f};     // relative to the destination rect: (0,0) top-left, (1,1) bottom-right
    bool flipX = false;
    bool flipY = false;
};

// A frame read back as tightly packed RGBA bytes, row by row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    struct Pixel {
        std::uint8_t r, g, b, a;
        constexpr bool operator==(const Pixel&) const = default;
    };
    Pixel At(int x, int y) const {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: clears the whole output to the colour and drops any clip left from the last frame.
    virtual void BeginFrame(Color clear) = 0;
    // Draws the source region (texture pixels; empty means the whole texture) into the destination rect.
    virtual void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                             const DrawOptions& options = {}) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Shows the finished frame (on a window; offscreen it only marks the frame done).
    virtual void Present() = 0;
    virtual Size OutputSize() const = 0;

    // The frame drawn so far (or the last presented one), for screenshots and tests.
    virtual Image ReadPixels() = 0;

    // A texture of tightly packed RGBA pixels, rows from the top; null (with a log line) when it cannot be made.
    virtual TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    // A texture decoded from a picture file or from picture bytes in memory; null, with the reason in `error`,
    // when they are not a picture. Its size is known at once; a backend whose platform decodes in the
    // background (the browser) may show it transparent until its pixels arrive.
    virtual TexturePtr LoadTexture(const std::filesystem::path& file, std::string& error) = 0;
    virtual TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) = 0;

    // Draws a panel whose border (in source texture pixels) keeps its size while the middle stretches.
    // On screen a border is `borderScale` pixels per texture pixel (a scaled canvas passes its scale).
    // Borders shrink evenly when the destination is smaller than both borders together.
    void DrawNineSlice(const Texture& texture, const Rect& source, Insets border, const Rect& destination,
                       Color tint = {}, float borderScale = 1);

    // Nested clipping: each pushed rect is intersected with the one below it.
    void PushClip(const Rect& rect);
    void PopClip();

protected:
    // Applies the clip to the device (none: draw everywhere).
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;
    void ResetClipStack() { clips_.clear(); }

private:
    std::vector<Rect> clips_;
};

// Converts a colour channel in [0, 1] to a byte, clamping and rounding.
std::uint8_t ToByte(float channel);

}  // namespace backend

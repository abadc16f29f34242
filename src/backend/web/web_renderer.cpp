// WebGL drawing for the browser: quads are turned into vertices here and drawn in batches by the page.
#include "backend/web/web_renderer.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "backend/log.h"
#include "backend/pictures.h"
#include "backend/png_header.h"
#include "backend/web/web_calls.h"

namespace backend::web {
namespace {

constexpr int kFloatsPerVertex = 8;
// At four vertices of eight floats a full batch is 4096 * 32 = 131072 floats, reserved once by the
// constructor; Quad flushes at that size, so the vector never has to grow.
constexpr std::size_t kMaxBatchedQuads = 4096;

// Owns one texture id of the page. A handle may outlive its renderer, so it shares the renderer's
// alive flag and gives the id back only while that flag is still true.
class WebTexture final : public Texture {
public:
    WebTexture(int id, Size size, std::shared_ptr<bool> rendererAlive)
        : Texture(size), id_(id), rendererAlive_(std::move(rendererAlive)) {}
    ~WebTexture() override {
        if (*rendererAlive_) sdweb_texture_free(id_);
    }
    int Id() const { return id_; }

private:
    int id_;
    std::shared_ptr<bool> rendererAlive_;
};

bool Finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }

// A texture whose picture the browser decodes; its size comes from the PNG header at once.
TexturePtr Encoded(std::span<const std::uint8_t> bytes, std::string& error, const std::shared_ptr<bool>& alive) {
    PngSize size;
    // The header is read before the page gets the bytes, so a picture without a readable size
    // never takes up a texture id.
    if (!ReadPngSize(bytes, size, error)) return nullptr;
    const int id = sdweb_texture_encoded(bytes.data(), static_cast<int>(bytes.size()));
    if (id == 0) {
        error = "the browser cannot take the picture";
        return nullptr;
    }
    return std::make_shared<WebTexture>(id, Size{static_cast<int>(size.width), static_cast<int>(size.height)}, alive);
}

}  // namespace

WebRenderer::WebRenderer() { batch_.reserve(kMaxBatchedQuads * 4 * kFloatsPerVertex); }

std::unique_ptr<WebRenderer> WebRenderer::Open() {
    if (!sdweb_gl_open()) {
        Log("Cannot draw on the page: no WebGL 2");
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<WebRenderer> r(new WebRenderer());
    sdweb_gl_output_size(&r->size_.w, &r->size_.h);
    return r;
}

// The textures hold the same bool through their own shared_ptr, so it stays readable after the
// renderer is gone and tells them not to call the page.
WebRenderer::~WebRenderer() { *alive_ = false; }

void WebRenderer::BeginFrame(Color clear) {
    // Quads left from a frame that was never presented are dropped first; otherwise the Flush
    // inside ApplyClip would draw them.
    batch_.clear();
    sdweb_gl_output_size(&size_.w, &size_.h);  // the page resizes the canvas with the window
    ResetClipStack();
    ApplyClip(std::nullopt);
    sdweb_gl_begin(clear.r, clear.g, clear.b, clear.a);
}

// Draws the waiting quads with batchTexture_ under the clip the page has now, so it must run
// before either of them changes. Each quad is 32 floats: a batch of 96 is drawn as 3 quads.
void WebRenderer::Flush() {
    if (batch_.empty()) return;
    sdweb_gl_draw(batchTexture_, batch_.data(), static_cast<int>(batch_.size() / (4 * kFloatsPerVertex)));
    batch_.clear();
}

// Adds one quad to the batch. Corners run top left, top right, bottom right, bottom left before
// any rotation, and us and vs follow the same order. On a change of texture the old batch is
// flushed before batchTexture_ is replaced, as Flush draws with that field.
void WebRenderer::Quad(int texture, const Vec2 corners[4], const Rect& uv, Color tint) {
    if (texture != batchTexture_ || batch_.size() >= kMaxBatchedQuads * 4 * kFloatsPerVertex) {
        Flush();
        batchTexture_ = texture;
    }
    const float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    for (int i = 0; i < 4; ++i) {
        const float vertex[kFloatsPerVertex] = {corners[i].x, corners[i].y, us[i], vs[i], tint.r, tint.g, tint.b, tint.a};
        batch_.insert(batch_.end(), std::begin(vertex), std::end(vertex));
    }
}

void WebRenderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                              const DrawOptions& options) {
    if (clippedOut_ || options.tint.a <= 0) return;
    // One NaN or infinity would spread into the corners or texture coordinates, so such a draw is
    // skipped whole.
    if (!Finite(destination) || !Finite(source) || !std::isfinite(options.rotationDegrees) ||
        !std::isfinite(options.pivot.x) || !std::isfinite(options.pivot.y))
        return;
    const float tw = static_cast<float>(std::max(1, texture.Width())), th = static_cast<float>(std::max(1, texture.Height()));
    // Whole source pixels, as the desktop draws them.
    const Rect src = source.w > 0 && source.h > 0
                         ? Rect{std::round(source.x), std::round(source.y), std::round(source.w), std::round(source.h)}
                         : Rect{0, 0, tw, th};
    // Texture coordinates are fractions of the texture: in one 64 pixels wide, a source at x 16
    // with width 32 gives u 0.25 and width 0.5.
    Rect uv{src.x / tw, src.y / th, src.w / tw, src.h / th};
    // A flip starts at the far edge and runs backwards: u 0.25 with width 0.5 becomes 0.75 with
    // width -0.5, so the left corners sample 0.75 and the right ones 0.25.
    if (options.flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    if (options.flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};

    Vec2 corners[4] = {{destination.x, destination.y},
                       {destination.x + destination.w, destination.y},
                       {destination.x + destination.w, destination.y + destination.h},
                       {destination.x, destination.y + destination.h}};
    if (options.rotationDegrees != 0) {
        // Clockwise on screen (y down) around the pivot.
        const float radians = options.rotationDegrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        // The pivot is a fraction of the destination, so (0.5, 0.5) turns the quad about its
        // centre.
        const Vec2 pivot{destination.x + destination.w * options.pivot.x, destination.y + destination.h * options.pivot.y};
        for (Vec2& p : corners) {
            const Vec2 d = p - pivot;
            // At 90 degrees c is 0 and s is 1, so a corner 10 to the right of the pivot moves to
            // 10 below it.
            p = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
        }
    }
    // The cast is unchecked: the texture must be a WebTexture.
    Quad(static_cast<const WebTexture&>(texture).Id(), corners, uv, options.tint);
}

void WebRenderer::FillRect(const Rect& rect, Color color) {
    if (clippedOut_ || color.a <= 0 || !Finite(rect)) return;
    const Vec2 corners[4] = {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    Quad(0, corners, {0, 0, 1, 1}, color);  // texture 0 is plain white
}

void WebRenderer::ApplyClip(const std::optional<Rect>& clip) {
    // Waiting quads were added under the previous clip and have to be drawn with it.
    Flush();
    // An empty or non-finite clip shows nothing: the page's clip is switched off below, and the
    // draw methods drop their quads while clippedOut_ is set.
    clippedOut_ = clip && (!Finite(*clip) || clip->w <= 0 || clip->h <= 0);
    if (!clip || clippedOut_) {
        sdweb_gl_clip(0, 0, 0, 0, 0);
        return;
    }
    // Whole pixels covering the rect, so a clip never cuts into what it should show.
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    // The end is rounded up on its own, not the width: x 10.4 with width 5.2 ends at 15.6, so the
    // clip covers pixels 10 to 16, six wide.
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->w)), y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    sdweb_gl_clip(1, x0, y0, x1 - x0, y1 - y0);
}

void WebRenderer::Present() { Flush(); }

Image WebRenderer::ReadPixels() {
    // Quads still in the batch belong to the picture being read.
    Flush();
    Image image;
    image.width = size_.w;
    image.height = size_.h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    sdweb_gl_read(image.rgba.data(), image.width, image.height);
    return image;
}

TexturePtr WebRenderer::Adopt(int id, Size size) { return std::make_shared<WebTexture>(id, size, alive_); }

TexturePtr WebRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    // The page receives a bare pointer without a length, so a span shorter than four bytes per
    // pixel is refused here.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
    const int id = sdweb_texture_pixels(width, height, rgba.data());
    if (id == 0) {
        Log("Cannot create a texture");
        return nullptr;
    }
    return std::make_shared<WebTexture>(id, Size{width, height}, alive_);
}

TexturePtr WebRenderer::LoadTexture(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Buffer iterators leave the stream's state alone, so this catches a file that did not open;
    // one that opened but is empty goes on to the header check.
    if (!in && bytes.empty()) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    return Encoded(bytes, error, alive_);
}

TexturePtr WebRenderer::DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) {
    return Encoded(bytes, error, alive_);
}

}  // namespace backend::web

namespace backend {

// Title and size are ignored: the renderer takes its size from the page's canvas.
std::unique_ptr<Renderer> OpenWindow(const std::string&, Size) { return web::WebRenderer::Open(); }
// The browser has no frame without the page: an offscreen run draws on the canvas all the same.
std::unique_ptr<Renderer> OpenOffscreen(Size) { return web::WebRenderer::Open(); }

// Gives nothing on success and the reason on failure, in which case `png` is left as it was.
std::optional<std::string> EncodePng(const Image& image, std::vector<std::uint8_t>& png) {
    if (image.width <= 0 || image.height <= 0) return "no picture to save";
    int length = 0;
    std::uint8_t* bytes = sdweb_png_encode(image.rgba.data(), image.width, image.height, &length);
    if (!bytes) return std::string("the browser cannot encode the PNG");
    png.assign(bytes, bytes + length);
    std::free(bytes);
    return std::nullopt;
}

// The browser decodes every picture in the background already.
void PrefetchPictures(const std::vector<std::filesystem::path>&) {}
void DropPrefetchedPictures() {}

}  // namespace backend

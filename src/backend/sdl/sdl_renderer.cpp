// SDL2 backend of the renderer, for the game window and for headless runs.
#include "backend/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "backend/log.h"
#include "backend/sdl/sdl_memory.h"
#include "backend/sdl/sdl_pictures.h"

namespace backend::sdl {
namespace {

// Draws textures and filled rects through an SDL_Renderer, into a target texture when there is a
// window and straight into a memory surface when there is none. BeginFrame resets clip and colour,
// the draw calls follow, and Present shows the frame and makes it the target again. frameSize_ is
// the size of that target, which plain draws are cut to and ReadPixels copies. Pictures from
// files, encoded bytes or raw RGBA all become an SDL_Surface first and end in the surface overload
// of CreateTexture. Each texture shares the alive_ flag, so it may be released after the renderer.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, Size size, bool opaque, std::shared_ptr<bool> rendererAlive)
        : Texture(size), texture_(texture), opaque_(opaque), rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        // SDL_DestroyRenderer frees the renderer's textures too, so destroying one afterwards
        // would be a double free. The flag itself stays readable because this texture holds a
        // share of it.
        if (*rendererAlive_) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* Native() const { return texture_; }
    // No alpha in the picture: drawn at full opacity it is a plain copy, far cheaper than blending.
    bool Opaque() const { return opaque_; }

private:
    SDL_Texture* texture_;
    bool opaque_;
    std::shared_ptr<bool> rendererAlive_;
};

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// A rect SDL can draw: a NaN or infinite corner (a broken transform upstream) makes SDL's drawing code
// misbehave, so such a draw is skipped.
bool Finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h); }

// Whole pixels covering the rect, so a clip never cuts into what it should show.
SDL_Rect Covering(const Rect& r) {
    // The size comes from the rounded corners, not from rounding w: x 10.6 with w 5 ends at 15.6,
    // so it covers 10 to 16, which is 6 pixels wide.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Rounded(const Rect& r) {
    // Position and size are rounded separately, halves away from zero: x 1.5 with w 2.5 gives 2
    // and 3.
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
            static_cast<int>(std::lround(r.h))};
}

void LogSdlError(const std::string& what) { Log(what + ": " + SDL_GetError()); }

// SDL's software renderer scales a picture that crosses the frame's edge into a temporary surface the size
// of the whole destination first: a fresh block of memory, mapped and zeroed on every frame. What lies
// outside the frame never shows, so it is cut off here, the source in proportion, and the draw goes
// straight in. False when nothing of the draw is inside the frame.
bool CutToFrame(Rect& source, Rect& destination, Size texture, Size frame) {
    const float x0 = std::max(destination.x, 0.0f), y0 = std::max(destination.y, 0.0f);
    const float x1 = std::min(destination.x + destination.w, static_cast<float>(frame.w));
    const float y1 = std::min(destination.y + destination.h, static_cast<float>(frame.h));
    // This also catches a destination with no width or height, so the divisions below never see
    // zero.
    if (x1 <= x0 || y1 <= y0) return false;
    // Wholly inside: the source stays as it came, even an empty one, which DrawTexture passes to
    // SDL as the whole texture.
    if (x0 == destination.x && y0 == destination.y && x1 == destination.x + destination.w &&
        y1 == destination.y + destination.h)
        return true;
    // An empty source stands for the whole texture and needs real numbers before it can be cut.
    if (source.w <= 0 || source.h <= 0) source = {0, 0, static_cast<float>(texture.w), static_cast<float>(texture.h)};
    // Source pixels per destination pixel. A source 100 wide drawn at x -50 with w 200 gives 0.5:
    // the 50 hidden pixels skip 25 of the source, and the 150 visible ones take the next 75.
    const float perX = source.w / destination.w, perY = source.h / destination.h;
    source = {source.x + (x0 - destination.x) * perX, source.y + (y0 - destination.y) * perY, (x1 - x0) * perX,
              (y1 - y0) * perY};
    destination = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, Size size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("Cannot start video");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                  SDL_WINDOW_RESIZABLE);
    if (!r->window_) {
        LogSdlError("Cannot open the game window");
        // With window_ null the destructor leaves the video subsystem alone, so it is stopped
        // here. The later failures return with window_ set and leave that to the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Tried from best to plainest. Every set asks for target textures, because the window's frame
    // is one.
    const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
                            SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    for (Uint32 flags : tries) {
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, flags);
        if (r->renderer_) break;
    }
    if (!r->renderer_) {
        LogSdlError("Cannot create a renderer for the window");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r->renderer_, &info);
    Log(std::string("Renderer: ") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    if (!r->MakeWindowFrame()) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(Size size) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        LogSdlError("Cannot create the offscreen frame");
        return nullptr;
    }
    // The renderer draws into surface_ without owning it, so the surface has to live until the
    // renderer is destroyed.
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        LogSdlError("Cannot create the offscreen renderer");
        return nullptr;
    }
    r->frameSize_ = size;
    return r;
}

// The order matters: the flag falls first so that surviving textures leave SDL alone, then each
// object goes before the one it depends on. Any pointer may still be null, since the factories
// also drop half-built renderers here.
SdlRenderer::~SdlRenderer() {
    *alive_ = false;
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlRenderer::MakeWindowFrame() {
    Size size;
    // While a target texture is set, SDL reports that texture's size as the output size, so the
    // window must be the target before asking.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
    // At an unchanged size the frame and its contents are kept and only made the target again.
    if (frame_ && size == frameSize_) return SDL_SetRenderTarget(renderer_, frame_) == 0;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0) {
        LogSdlError("Cannot create the window's frame");
        return false;
    }
    frameSize_ = size;
    return true;
}

void SdlRenderer::HandleEvent(const SDL_Event& event) {
    if (window_ && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        MakeWindowFrame();
    // Some drivers drop render targets (device lost); the frame is simply made again.
    if (window_ && (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)) {
        if (frame_) SDL_DestroyTexture(frame_);
        // Null keeps MakeWindowFrame from taking its same-size shortcut with the destroyed
        // texture.
        frame_ = nullptr;
        MakeWindowFrame();
    }
}

void SdlRenderer::BeginFrame(Color clear) {
    ResetClipStack();
    // This also clears clippedOut_, so an empty clip left from the last frame cannot hide this
    // one.
    ApplyClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                              const DrawOptions& options) {
    if (clippedOut_ || options.tint.a <= 0) return;
    if (!Finite(destination) || !Finite(source) || !std::isfinite(options.rotationDegrees) ||
        !std::isfinite(options.pivot.x) || !std::isfinite(options.pivot.y))
        return;
    // The cast is unchecked: the texture must be one made by this backend.
    const auto& sdlTexture = static_cast<const SdlTexture&>(texture);
    SDL_Texture* native = sdlTexture.Native();
    // Blend mode and modulation stay on the SDL texture between draws, so all of them are set each
    // time. Even an opaque picture needs blending once the tint is translucent.
    SDL_SetTextureBlendMode(native, sdlTexture.Opaque() && options.tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, ToByte(options.tint.r), ToByte(options.tint.g), ToByte(options.tint.b));
    SDL_SetTextureAlphaMod(native, ToByte(options.tint.a));
    const int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
    // Only an upright, unflipped draw can be cut in simple proportion: a flip swaps which end of
    // the source is hidden, and a rotation covers a different area than the destination rect.
    if (options.rotationDegrees == 0 && flip == 0) {
        Rect from = source, to = destination;
        if (!CutToFrame(from, to, texture.GetSize(), frameSize_)) return;
        const SDL_Rect src = Rounded(from);
        const SDL_FRect dst = ToSdl(to);
        SDL_RenderCopyF(renderer_, native, from.w > 0 && from.h > 0 ? &src : nullptr, &dst);
        return;
    }
    const SDL_Rect src = Rounded(source);
    const SDL_Rect* srcPtr = source.w > 0 && source.h > 0 ? &src : nullptr;
    const SDL_FRect dst = ToSdl(destination);
    // The pivot comes as a fraction of the destination, while SDL wants pixels from its top left
    // corner: 0.5, 0.5 of a 200 by 100 rect is 100, 50.
    const SDL_FPoint pivot{destination.w * options.pivot.x, destination.h * options.pivot.y};
    SDL_RenderCopyExF(renderer_, native, srcPtr, &dst, options.rotationDegrees, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (clippedOut_ || color.a <= 0 || !Finite(rect)) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    clippedOut_ = clip && (!Finite(*clip) || clip->w <= 0 || clip->h <= 0);
    // When everything is hidden SDL's own clip is lifted as well; the flag alone then makes
    // DrawTexture and FillRect return early.
    if (!clip || clippedOut_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r = Covering(*clip);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Present() {
    if (!window_) {
        // SDL may queue draw commands; flushing runs them, so the surface holds the finished
        // frame.
        SDL_RenderFlush(renderer_);
        return;
    }
    // The frame can only be copied to the window while the window is the target. Afterwards the
    // frame is bound again, so later draws and ReadPixels reach it.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
}

Image SdlRenderer::ReadPixels() {
    Image image;
    image.width = frameSize_.w;
    image.height = frameSize_.h;
    // Widening before the multiplication keeps the byte count of a large frame from overflowing
    // int.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // This reads the current target. RGBA32 means the bytes lie in the order R, G, B, A on any
    // machine, with rows packed at width * 4.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        LogSdlError("Cannot read the frame back");
        image = {};
    }
    return image;
}

// The surface stays the caller's: SDL copies its pixels into the texture, so it may be freed right
// after.
TexturePtr SdlRenderer::CreateTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) {
        LogSdlError("Cannot create a texture");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Uint32 colorKey = 0;
    // Transparency can come from an alpha channel, a palette or a colour key, and any of them
    // rules out the plain copy. SDL_GetColorKey returns nonzero when no key is set.
    const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette &&
                        SDL_GetColorKey(surface, &colorKey) != 0;
    return std::make_shared<SdlTexture>(texture, Size{surface->w, surface->h}, opaque, alive_);
}

TexturePtr SdlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    const LoadingArt loading;
    // A longer span is accepted and its tail ignored; 100 by 50 needs at least 20000 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
    // The surface borrows the caller's bytes and is only read from, hence the const_cast. They
    // need to last only for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogSdlError("Cannot create a texture");
        return nullptr;
    }
    TexturePtr texture = CreateTexture(surface);
    SDL_FreeSurface(surface);
    return texture;
}

TexturePtr SdlRenderer::LoadTexture(const std::filesystem::path& file, std::string& error) {
    const LoadingArt loading;
    SurfacePtr surface = TakePrefetched(file);
    // Not prefetched, so it is decoded now on the calling thread.
    if (!surface) surface.reset(LoadPicture(file));
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    // A failure from here on is logged by CreateTexture and leaves error unset.
    return CreateTexture(surface.get());
}

TexturePtr SdlRenderer::DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) {
    const LoadingArt loading;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not decoding succeeds.
    SurfacePtr surface(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    return CreateTexture(surface.get());
}

}  // namespace backend::sdl

namespace backend {

std::unique_ptr<Renderer> OpenWindow(const std::string& title, Size size) { return sdl::SdlRenderer::CreateWindowed(title, size); }
std::unique_ptr<Renderer> OpenOffscreen(Size size) { return sdl::SdlRenderer::CreateOffscreen(size); }

}  // namespace backend

// The SDL2 renderer: either a game window (accelerated with vsync when the machine has it, software
// otherwise) or an offscreen surface drawn by SDL's software renderer, which needs no display at all.
#pragma once

#include <memory>
#include <string>

#include "backend/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace backend::sdl {

class SdlRenderer final : public Renderer {
public:
    // A resizable window of the given size; null (with a log line) when no window can be opened.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, Size size);
    // A frame of the given size in memory, with no window and no video device.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(Size size);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Give it every event: a window resize makes the next frame the window's new size.
    void HandleEvent(const SDL_Event& event);
    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return window_ == nullptr; }

    void BeginFrame(Color clear) override;
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                     const DrawOptions& options = {}) override;
    void FillRect(const Rect& rect, Color color) override;
    void Present() override;
    Size OutputSize() const override { return frameSize_; }
    Image ReadPixels() override;
    TexturePtr CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    TexturePtr LoadTexture(const std::filesystem::path& file, std::string& error) override;
    TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string& error) override;
    // A texture of an SDL surface's pixels (text, pictures decoded here); null (logged) when it cannot be made.
    TexturePtr CreateTexture(SDL_Surface* surface);

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    SdlRenderer() = default;
    bool MakeWindowFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen: the frame itself
    SDL_Texture* frame_ = nullptr;    // window: the frame, copied to the window on Present so it can be read back
    Size frameSize_;
    bool clippedOut_ = false;         // an empty clip rect hides everything (SDL would read it as "no clip")
    // Textures outlive nothing: once the renderer is gone their SDL side is already freed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The SDL renderer behind a Renderer this backend made.
inline SdlRenderer& Native(Renderer& renderer) { return static_cast<SdlRenderer&>(renderer); }

}  // namespace backend::sdl

// The media services the running game has: the renderer with its texture and text caches, and the
// audio mixer. The app sets them up (a window, or offscreen with simulated audio under --headless);
// tests set up the offscreen kind. Components reach them here and skip drawing or sound when absent.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"

namespace engine {

struct Services {
    Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    TextRasterizer* text = nullptr;
    AudioMixer* audio = nullptr;
    ClipCache* clips = nullptr;

    static Services& Get();
};

// Owns a full set of services and installs them for its lifetime: offscreen (no window, simulated audio)
// or on a window with the audio device.
class MediaStack {
public:
    static std::unique_ptr<MediaStack> Offscreen(Size size);
    static std::unique_ptr<MediaStack> Windowed(const char* title, Size size);
    ~MediaStack();
    Renderer& renderer() { return *renderer_; }

private:
    MediaStack() = default;
    void Install();
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRasterizer> text_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<ClipCache> clips_;
};

}  // namespace engine

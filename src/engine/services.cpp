#include "engine/services.h"

#include "backend/sdl/sdl_renderer.h"

namespace engine {

Services& Services::Get() {
    static Services services;
    return services;
}

std::unique_ptr<MediaStack> MediaStack::Offscreen(Size size) {
    std::unique_ptr<MediaStack> stack(new MediaStack);
    stack->renderer_ = SdlRenderer::CreateOffscreen(size);
    if (!stack->renderer_) return nullptr;
    stack->audio_ = std::make_unique<AudioMixer>(AudioMixer::Mode::Simulated);
    stack->Install();
    return stack;
}

std::unique_ptr<MediaStack> MediaStack::Windowed(const char* title, Size size) {
    std::unique_ptr<MediaStack> stack(new MediaStack);
    stack->renderer_ = SdlRenderer::CreateWindowed(title, size);
    if (!stack->renderer_) return nullptr;
    stack->audio_ = std::make_unique<AudioMixer>(AudioMixer::Mode::Device);
    stack->Install();
    return stack;
}

void MediaStack::Install() {
    textures_ = std::make_unique<TextureCache>(*renderer_);
    text_ = std::make_unique<TextRasterizer>(*renderer_);
    clips_ = std::make_unique<ClipCache>(*audio_);
    Services::Get() = {renderer_.get(), textures_.get(), text_.get(), audio_.get(), clips_.get()};
}

MediaStack::~MediaStack() {
    Services& s = Services::Get();
    if (s.renderer == renderer_.get()) s = {};
    clips_.reset();
    text_.reset();
    textures_.reset();
    audio_.reset();
    renderer_.reset();
}

}  // namespace engine

// Setting up and installing the media services on the backend's window or offscreen frame.
#include "engine/services.h"

#include "backend/window.h"
#include "engine/resources.h"

namespace engine {

Services& Services::Get() {
    static Services services;
    return services;
}

std::unique_ptr<MediaStack> MediaStack::Offscreen(Size size) {
    // make_unique cannot reach the private constructor.
    std::unique_ptr<MediaStack> stack(new MediaStack);
    stack->renderer_ = backend::OpenOffscreen(size);
    // Nothing is installed yet, so dropping the half-built stack leaves another stack's services
    // in place.
    if (!stack->renderer_) return nullptr;
    stack->audio_ = std::make_unique<AudioMixer>(AudioMixer::Mode::Simulated);
    stack->Install();
    return stack;
}

std::unique_ptr<MediaStack> MediaStack::Windowed(const char* title, Size size) {
    std::unique_ptr<MediaStack> stack(new MediaStack);
    stack->renderer_ = backend::OpenWindow(title, size);
    if (!stack->renderer_) return nullptr;
    stack->audio_ = std::make_unique<AudioMixer>(AudioMixer::Mode::Device);
    stack->Install();
    return stack;
}

// Needs renderer_ and audio_ set first, since the caches are built on references to them. The
// shared table gets raw pointers and owns nothing.
void MediaStack::Install() {
    textures_ = std::make_unique<TextureCache>(*renderer_);
    text_ = backend::CreateTextRasterizer(*renderer_, [](std::string_view path) { return Resources::Resolve(path); });
    clips_ = std::make_unique<ClipCache>(*audio_);
    Services::Get() = {renderer_.get(), textures_.get(), text_.get(), audio_.get(), clips_.get()};
}

MediaStack::~MediaStack() {
    Services& s = Services::Get();
    // A stack installed later has overwritten the table; destroying the earlier one must then
    // leave it alone.
    if (s.renderer == renderer_.get()) s = {};
    // Users go before what they use: clips_ was built on the mixer, text_ and textures_ on the
    // renderer.
    clips_.reset();
    text_.reset();
    textures_.reset();
    audio_.reset();
    renderer_.reset();
}

}  // namespace engine

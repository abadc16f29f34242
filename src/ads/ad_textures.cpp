// Upload of native ad pictures, once per picture and renderer.
#include "ads/ad_textures.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace {
struct Uploaded {
    std::weak_ptr<const korvo::Image> picture;
    const engine::TextureCache* cache;
    engine::TexturePtr texture;
};
std::vector<Uploaded>& Uploads() {
    static std::vector<Uploaded> uploads;
    return uploads;
}
}  // namespace

engine::TexturePtr AdTexture(const korvo::Texture& picture) {
    engine::TextureCache* cache = engine::Services::Get().textures;
    if (!picture || !cache || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto& uploads = Uploads();
    std::erase_if(uploads, [](const Uploaded& u) { return u.picture.expired(); });
    for (const Uploaded& u : uploads)
        if (u.cache == cache && u.picture.lock() == picture) return u.texture;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture->rgba.data()), picture->width, picture->height, 32, picture->width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    engine::TexturePtr texture = cache->FromSurface(surface);
    SDL_FreeSurface(surface);
    uploads.push_back({picture, cache, texture});
    return texture;
}

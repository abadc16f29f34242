// Upload of native ad pictures, once per picture and renderer.
#include "ads/ad_textures.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace ads {

namespace {
// Remembers uploaded pictures in one list shared by all callers, looked up by picture and texture
// cache. AdTexture first sweeps out entries whose picture is gone, then returns the stored texture
// or uploads the pixels and adds an entry. Pictures are held weakly, so the list does not keep
// them alive.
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

    engine::TexturePtr texture = cache->FromPixels(picture->width, picture->height, picture->rgba);
    uploads.push_back({picture, cache, texture});
    return texture;
}

}  // namespace ads

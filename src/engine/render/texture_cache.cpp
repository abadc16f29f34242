// Loading and sharing textures by path.
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/render/picture_prefetch.h"
#include "engine/resources.h"

namespace engine {

TexturePtr TextureCache::Get(std::string_view path) {
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;

    TexturePtr texture;
    if (SDL_Surface* prefetched = PicturePrefetch::Take(path)) {
        texture = renderer_.CreateTexture(prefetched);
        SDL_FreeSurface(prefetched);
    } else if (auto file = Resources::Resolve(path)) {
        SDL_Surface* surface = IMG_Load(file->string().c_str());
        if (surface) {
            texture = renderer_.CreateTexture(surface);
            SDL_FreeSurface(surface);
        } else {
            Log("Texture unreadable: " + std::string(path) + " (" + IMG_GetError() + ")");
        }
    } else {
        Log("Texture not found: " + std::string(path));
    }
    if (!texture) texture = Placeholder();
    textures_.emplace(std::string(path), texture);
    return texture;
}

void TextureCache::Keep(std::string_view path) {
    auto found = textures_.find(path);
    if (found == textures_.end() || found->second == placeholder_) return;
    // Entries named many times (a list's shared icon) are held once.
    if (found->second.use_count() == 1 || std::find(kept_.begin(), kept_.end(), found->second) == kept_.end())
        kept_.push_back(found->second);
}

std::size_t TextureCache::ReleaseUnused() {
    return std::erase_if(textures_, [this](const auto& entry) {
        return entry.second != placeholder_ && entry.second.use_count() == 1;
    });
}

TexturePtr TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSize = 64, kSquare = 8;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < kSize; y += kSquare) {
        for (int x = 0; x < kSize; x += kSquare) {
            const SDL_Rect square{x, y, kSquare, kSquare};
            SDL_FillRect(surface, &square, ((x + y) / kSquare) % 2 == 0 ? magenta : black);
        }
    }
    placeholder_ = renderer_.CreateTexture(surface);
    SDL_FreeSurface(surface);
    return placeholder_;
}

TexturePtr TextureCache::FromEncodedBytes(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        Log(std::string("Image bytes unreadable: ") + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture = renderer_.CreateTexture(surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine

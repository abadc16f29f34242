// Loading and sharing textures by path.
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {

TexturePtr TextureCache::Get(std::string_view path) {
    // Placeholder entries are found here too, so a path that failed before returns without another
    // file lookup or log line.
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;

    TexturePtr texture;
    if (auto file = Resources::Resolve(path)) {
        std::string error;
        texture = renderer_.LoadTexture(*file, error);
        if (!texture) Log("Texture unreadable: " + std::string(path) + " (" + error + ")");
    } else {
        Log("Texture not found: " + std::string(path));
    }
    if (!texture) texture = Placeholder();
    textures_.emplace(std::string(path), texture);
    return texture;
}

void TextureCache::Keep(std::string_view path) {
    auto found = textures_.find(path);
    // The placeholder needs no hold, since ReleaseUnused exempts it.
    if (found == textures_.end() || found->second == placeholder_) return;
    // Entries named many times (a list's shared icon) are held once.
    if (found->second.use_count() == 1 || std::find(kept_.begin(), kept_.end(), found->second) == kept_.end())
        kept_.push_back(found->second);
}

std::size_t TextureCache::ReleaseUnused() {
    // A count of 1 is the map's own handle; kept_ or a widget adds another. Keep must therefore
    // run first, or art the new scene names could be freed and loaded again.
    return std::erase_if(textures_, [this](const auto& entry) {
        return entry.second != placeholder_ && entry.second.use_count() == 1;
    });
}

TexturePtr TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    constexpr int kSize = 64, kSquare = 8;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares alternate by the parity of column plus row: pixel (8, 0) gives 1 + 0, black,
            // and (8, 8) gives 1 + 1, magenta.
            const bool magenta = ((x / kSquare + y / kSquare) % 2) == 0;
            std::uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    placeholder_ = renderer_.CreateTexture(kSize, kSize, rgba);
    return placeholder_;
}

TexturePtr TextureCache::FromEncodedBytes(std::span<const std::uint8_t> bytes) {
    std::string error;
    TexturePtr texture = renderer_.DecodeTexture(bytes, error);
    if (!texture) Log("Image bytes unreadable: " + error);
    return texture;
}

}  // namespace engine

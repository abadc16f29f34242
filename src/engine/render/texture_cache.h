// Textures by resource path, each loaded once and shared; missing art shows a magenta checker instead.
// Also turns image bytes (downloaded icons) and pixels made at run time into textures.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/string_hash.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}

    // The texture at a path under the asset roots. A missing or unreadable file logs one line and
    // gives the placeholder, every time it is asked for.
    TexturePtr Get(std::string_view path);
    bool IsPlaceholder(const TexturePtr& texture) const { return texture && texture == placeholder_; }
    // A 64x64 magenta and black checker, plainly visible where art is missing.
    TexturePtr Placeholder();

    // Decodes PNG (or other image) bytes into a texture, for pictures that do not come from the asset roots.
    // Null, with a log line, when the bytes are not an image. Not cached: the caller keeps the handle.
    TexturePtr FromEncodedBytes(std::span<const std::uint8_t> bytes);
    // A texture of tightly packed RGBA pixels (pictures made at run time). Not cached either.
    TexturePtr FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
        return renderer_.CreateTexture(width, height, rgba);
    }

    // Drops the cache's own handles; textures still held elsewhere stay alive.
    void Clear() { textures_.clear(); }
    // Scene changes (texture_cache_scenes.cpp): BeginScene drops the hold on the art the scene before
    // named, Keep holds a texture the new scene names (if it is loaded) until the next BeginScene, and
    // ReleaseUnused frees every texture nobody holds any more - what only the old scene showed. A later
    // Get loads such art again. Missing art keeps its placeholder entry, so it is logged only once.
    void BeginScene() { kept_.clear(); }
    void Keep(std::string_view path);
    std::size_t ReleaseUnused();  // the number of textures freed
    std::size_t size() const { return textures_.size(); }

private:
    Renderer& renderer_;
    TexturePtr placeholder_;
    std::unordered_map<std::string, TexturePtr, StringHash, std::equal_to<>> textures_;
    std::vector<TexturePtr> kept_;  // named by the scene on screen
};

}  // namespace engine

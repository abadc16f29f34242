/*
 * Keeps a material's textures in a list searched by property name and shares materials by their
 * own name. The name table holds weak pointers, so it keeps no material alive: once the last
 * holder lets go, Find gives null and the next Declare builds a new one. Loaded textures are
 * fetched on demand and remembered per property until SetTexture replaces the sprite.
 */
#include "engine/materials/material.h"

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "engine/render/texture_cache.h"

namespace engine {

void Material::SetTexture(std::string_view property, const Sprite& texture) {
    auto it = std::find_if(properties_.begin(), properties_.end(), [&](const Property& p) { return p.name == property; });
    if (texture.empty()) {
        if (it != properties_.end()) properties_.erase(it);
        return;
    }
    if (it == properties_.end()) {
        properties_.push_back({std::string(property), texture, nullptr});
        return;
    }
    it->texture = texture;
    // The remembered texture belongs to the old sprite; without this reset Loaded would go on
    // returning it.
    it->loaded = nullptr;
}

const Sprite* Material::GetTexture(std::string_view property) const {
    for (const Property& p : properties_)
        if (p.name == property) return &p.texture;
    return nullptr;
}

TexturePtr Material::Loaded(std::string_view property, TextureCache& cache) const {
    for (const Property& p : properties_)
        if (p.name == property) {
            // A null answer from the cache isn't remembered, so the next call asks again.
            if (!p.loaded) p.loaded = cache.Get(p.texture.path);
            return p.loaded;
        }
    return nullptr;
}

namespace {
std::map<std::string, std::weak_ptr<Material>, std::less<>>& Assets() {
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> assets;
    return assets;
}

// Checks one direction only: a material with two textures still matches a list that names just one
// of them with the same sprite.
bool SameTextures(const Material& m, const std::vector<Material::Property>& textures) {
    return std::all_of(textures.begin(), textures.end(), [&](const Material::Property& p) {
        const Sprite* have = m.GetTexture(p.name);
        return have && *have == p.texture;
    });
}
}  // namespace

MaterialPtr MaterialLibrary::Find(std::string_view name) {
    auto it = Assets().find(name);
    return it == Assets().end() ? nullptr : it->second.lock();
}

MaterialPtr MaterialLibrary::Declare(std::string_view name, const std::vector<Material::Property>& textures) {
    if (MaterialPtr existing = Find(name)) {
        if (!textures.empty() && !SameTextures(*existing, textures))
            Log("Material " + std::string(name) + " is declared again with other textures; the first declaration stays");
        return existing;
    }
    auto material = std::make_shared<Material>(std::string(name));
    for (const auto& p : textures) material->SetTexture(p.name, p.texture);
    // Also replaces an expired entry left under the same name.
    Assets()[std::string(name)] = material;
    return material;
}

}  // namespace engine

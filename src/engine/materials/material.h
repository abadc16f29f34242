// Materials: a named set of texture properties ("_MainTex", ...) and a tint. Scene data declares them by
// name with their texture paths; every renderer that names the same material shares one asset, and a
// renderer that wants to change its look asks for its own copies (MaterialRenderer::materials()).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

class TextureCache;

class Material {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Color color{};

    // Sets (or adds) a texture property; an empty sprite clears it.
    void SetTexture(std::string_view property, const Sprite& texture);
    // The texture of a property, or null when the material has none there.
    const Sprite* GetTexture(std::string_view property) const;

    struct Property {
        std::string name;
        Sprite texture;
        mutable TexturePtr loaded;  // the texture as the renderer drew it last, so it is looked up once
    };
    const std::vector<Property>& properties() const { return properties_; }
    // The loaded texture of a property (null when unset); loaded through the cache the first time.
    TexturePtr Loaded(std::string_view property, TextureCache& cache) const;

private:
    std::string name_;
    std::vector<Property> properties_;
};
using MaterialPtr = std::shared_ptr<Material>;

// The shared material assets of the loaded scenes, by name. A material lives as long as a renderer
// holds it; declaring a name again while it lives gives the same asset.
class MaterialLibrary {
public:
    // The live asset of that name, or null.
    static MaterialPtr Find(std::string_view name);
    // The live asset of that name, or a new one made from the given textures. Textures given for a name
    // that already lives are ignored (logged when they differ): the first declaration defines it.
    static MaterialPtr Declare(std::string_view name, const std::vector<Material::Property>& textures);
};

}  // namespace engine

// Renderers that carry materials: MeshRenderer and SkinnedMeshRenderer. Both hold shared material assets
// from scene data and, once asked for them, their own copies, so a level can retexture one character
// without touching the asset every other renderer shares. The game has no 3D meshes; a renderer draws
// its first material's "_MainTex" as a flat quad: over the object's rect for UI objects, else a `size`
// quad centred on the object (scaled and turned with it).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/materials/material.h"
#include "engine/render/drawable.h"

namespace engine {

class MaterialRenderer : public Component, public Drawable {
public:
    // The assets, as scene data names them.
    std::vector<MaterialPtr> sharedMaterials;
    Vec2 size{100, 100};

    // The renderer's own copies of its materials, made from the assets on the first call (and again if
    // the asset list changed length since). Changing them leaves the assets alone; once they exist the
    // renderer draws with them.
    const std::vector<MaterialPtr>& materials();
    bool hasOwnMaterials() const { return !own_.empty(); }

    void Draw(const DrawContext& context) override;

private:
    std::vector<MaterialPtr> own_;
};

class MeshRenderer final : public MaterialRenderer {};
class SkinnedMeshRenderer final : public MaterialRenderer {};

}  // namespace engine

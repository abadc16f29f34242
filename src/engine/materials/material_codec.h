// Scene data for a material slot of a renderer: the material's name, or its name with texture paths:
//   "Girl_Body"   or   {"name": "Girl_Body", "textures": {"_MainTex": "levels/skin1.png"}, "color": [1,1,1,1]}
// The name is looked up among the shared assets first (MaterialLibrary), so renderers naming the same
// material share it.
#pragma once

#include "engine/field_codec.h"
#include "engine/materials/material.h"

namespace engine {

template <>
struct Codec<MaterialPtr> {
    static std::string TypeName() { return "Material"; }
    static void Read(MaterialPtr& v, const json& j, LoadContext& c);
    static json Write(const MaterialPtr& v);
};

}  // namespace engine

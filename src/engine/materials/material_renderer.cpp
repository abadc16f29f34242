/*
 * Draws a flat picture from the first material that has a "_MainTex" and describes the scene-data
 * fields of both renderer types. Scene data fills sharedMaterials, materials() fills own_ on
 * demand, and Draw uses own_ as soon as it isn't empty. Nothing is drawn when the component is
 * disabled or no such texture can be had.
 */
#include "engine/materials/material_renderer.h"

#include <cmath>

#include "engine/materials/material_codec.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace engine {

const std::vector<MaterialPtr>& MaterialRenderer::materials() {
    // Copies are remade only when the sizes differ, so edits to them survive repeated calls. Null
    // slots stay null to keep the indexes in line with sharedMaterials.
    if (own_.size() != sharedMaterials.size()) {
        own_.clear();
        for (const MaterialPtr& m : sharedMaterials) own_.push_back(m ? std::make_shared<Material>(*m) : nullptr);
    }
    return own_;
}

void MaterialRenderer::Draw(const DrawContext& context) {
    if (!enabled()) return;
    const auto& list = own_.empty() ? sharedMaterials : own_;
    const Material* material = nullptr;
    for (const MaterialPtr& m : list)
        if (m && m->GetTexture("_MainTex")) { material = m.get(); break; }
    if (!material) return;
    const TexturePtr texture = material->Loaded("_MainTex", context.textures);
    if (!texture) return;
    const SceneObject& o = sceneObject();
    Rect area;
    DrawOptions options;
    options.tint = material->color;
    if (o.hasRect()) {
        area = o.WorldRect();
        options.pivot = o.rect().pivot;
    } else {
        const Vec3 at = o.position(), scale = o.worldScale();
        // The size takes the absolute scale and the sign becomes a flip: size.x 100 at scale.x -2
        // gives a flipped quad 200 wide.
        const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
        area = {at.x - w / 2, at.y - h / 2, w, h};
        options.flipX = scale.x < 0;
        options.flipY = scale.y < 0;
    }
    options.rotationDegrees = o.eulerAngles().z;
    context.renderer.DrawTexture(*texture, {}, context.ToScreen(area), options);
}

namespace {
template <class T>
void DescribeRenderer(TypeBuilder<T>& t) {
    // The fields are members of the base class, so their pointers are cast to members of T for the
    // builder.
    t.Field("materials", static_cast<std::vector<MaterialPtr> T::*>(&MaterialRenderer::sharedMaterials));
    t.Field("size", static_cast<Vec2 T::*>(&MaterialRenderer::size));
}
}  // namespace

STYLEDUEL_COMPONENT(MeshRenderer) { DescribeRenderer(t); }
STYLEDUEL_COMPONENT(SkinnedMeshRenderer) { DescribeRenderer(t); }

}  // namespace engine

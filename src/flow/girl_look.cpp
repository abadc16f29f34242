/*
 * Dresses a girl by showing and hiding her child layers and swapping their pictures. Dress starts
 * afresh from a whole look, while PutOn changes one slot and takes off only what kClashes pairs
 * with it. In both, a slot without a child of that name is skipped.
 */
#include "flow/girl_look.h"

#include <array>
#include <string_view>

#include "engine/camera/world_sprite.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/image.h"

namespace flow {

void Describe(engine::RecordBuilder<WornItem>& r) {
    r.Field("slot", &WornItem::slot);
    r.Field("sprite", &WornItem::sprite);
}

void Describe(engine::RecordBuilder<GirlLook>& r) {
    r.Field("base", &GirlLook::base);
    r.Field("wear", &GirlLook::wear);
}

}  // namespace flow

namespace dressing {
namespace {
constexpr std::string_view kBase = "base";

// Garments that cannot be worn together, both ways round.
constexpr std::array<std::array<std::string_view, 2>, 4> kClashes{{
    {"long_dress", "short_dress"}, {"long_dress", "long_jeans"}, {"long_dress", "short_jeans"},
    {"long_jeans", "short_jeans"}}};

// A layer may carry either kind of picture, so both are tried.
void Show(engine::SceneObject& layer, const engine::Sprite& sprite) {
    if (auto* image = layer.FindComponent<ui::Image>()) image->sprite = sprite;
    if (auto* picture = layer.FindComponent<engine::WorldSprite>()) picture->sprite = sprite;
    layer.SetShown(true);
}
}  // namespace

void Dress(engine::SceneObject& girl, const flow::GirlLook& look) {
    // Hiding comes first so that nothing from the previous look stays on. The base is spared
    // because a look with an empty base keeps the current figure.
    for (const auto& layer : girl.children())
        if (layer->name() != kBase) layer->SetShown(false);
    if (!look.base.empty())
        if (engine::SceneObject* base = girl.Child(kBase)) Show(*base, look.base);
    for (const flow::WornItem& item : look.wear)
        if (engine::SceneObject* layer = girl.Child(item.slot)) Show(*layer, item.sprite);
}

void PutOn(engine::SceneObject& girl, const flow::WornItem& item) {
    // Each pair is tested from both sides: long_dress matches side 0 of the first three pairs and
    // takes off short_dress, long_jeans and short_jeans; short_jeans matches side 1 of the last
    // two and takes off long_dress and long_jeans.
    for (const auto& clash : kClashes)
        for (int side = 0; side < 2; ++side)
            if (clash[side] == item.slot)
                if (engine::SceneObject* off = girl.Child(clash[1 - side])) off->SetShown(false);
    if (engine::SceneObject* layer = girl.Child(item.slot)) Show(*layer, item.sprite);
}

}  // namespace dressing

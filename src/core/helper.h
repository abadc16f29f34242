// Unlock operations on the held save record, each saved at once, and the retexturing of a character's
// body used by the level template.
#pragma once

#include <cstdint>

#include "engine/asset_ref.h"

namespace engine {
class SceneObject;
}

namespace core {

class Helper {
public:
    Helper() = delete;

    // Turns ads off for good: the flag is set, the banner hidden, the record saved.
    static void RemoveAds();
    // Sets the unlocked level count to exactly `_levels`, lower than before or not.
    static void UnlockAllLevels(std::int32_t _levels);
    static void UnlockAllPlayers();
    static void UnlockCommonItems();
    static void UnlockFashionItems();
    static void UnlockRedCarpetItems();
    static void UnlockIndianItems();
    // Puts the texture into "_MainTex" of every "_Body" material of the object's skinned-mesh renderers,
    // then of its mesh renderers (the object and its active descendants, in tree order). Only the
    // renderers' own material copies change; the shared assets keep their textures.
    static void SetTextures(engine::SceneObject* refObject, const engine::Sprite& refTextures);
};

}  // namespace core

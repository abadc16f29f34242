// Prefab: an object template held by a component field, copied into the scene at run time (spawners).
// Scene data gives it as the name of one of the scene's templates or as an object description of its own:
//   "robotPrefabs": ["Robot", {"template": "Robot", "scale": [2, 2, 1]}, {"name": "Crate", "components": [...]}]
// Descriptions that use no template are checked when the scene loads, like any object of the scene; template
// names are looked up when the copy is made (among the active scene's templates).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/field_codec.h"

namespace engine {

struct Prefab {
    nlohmann::json desc;  // null: no template
    bool empty() const { return desc.is_null(); }
    // A live copy under `parent` (or at the scene root); null when the prefab is empty.
    SceneObject* Clone(SceneObject* parent = nullptr) const;
};

template <>
struct Codec<Prefab> {
    static std::string TypeName() { return "Prefab"; }
    static void Read(Prefab& v, const json& j, LoadContext& c);
    static json Write(const Prefab& v);
};

}  // namespace engine

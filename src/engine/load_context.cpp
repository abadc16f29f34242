#include "engine/load_context.h"

#include "engine/object.h"

namespace engine {

SceneObject* LoadContext::ResolveObject(const nlohmann::json& reference, SceneObject* relativeTo) {
    if (!reference.is_object()) return nullptr;
    SceneObject* base = relativeTo;
    if (auto ref = reference.find("ref"); ref != reference.end()) {
        if (!ref->is_string()) return nullptr;
        auto it = objectsById.find(ref->get<std::string>());
        if (it == objectsById.end()) return nullptr;
        base = it->second;
    }
    if (auto child = reference.find("child"); child != reference.end()) {
        if (!child->is_string() || !base) return nullptr;
        return base->FindPath(child->get<std::string>());
    }
    return reference.contains("ref") || reference.contains("self") ? base : nullptr;
}

}  // namespace engine

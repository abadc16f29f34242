/*
 * Builds the readable places used in problem messages and resolves JSON references against
 * objectsById, so a "ref" is found only once its object has been entered there.
 */
#include "engine/load_context.h"

#include "engine/object.h"

namespace engine {

std::string LoadContext::PathOf(const SceneObject& object) const {
    return pathPrefix.empty() ? object.Path() : pathPrefix + "/" + object.Path();
}

std::string LoadContext::Describe(const Place& place) const {
    // An explicit `where` wins. Without an owner or a type there is nothing to compose, so the
    // possibly empty `where` comes back and Problem then leaves out the prefix.
    if (!place.where.empty() || !place.owner || place.type.empty()) return place.where;
    std::string out = PathOf(*place.owner);
    out.append(": ").append(place.type);
    if (!place.field.empty()) out.append(".").append(place.field);
    return out;
}

SceneObject* LoadContext::ResolveObject(const nlohmann::json& reference, SceneObject* relativeTo) {
    if (!reference.is_object()) return nullptr;
    SceneObject* base = relativeTo;
    if (auto ref = reference.find("ref"); ref != reference.end()) {
        if (!ref->is_string()) return nullptr;
        auto it = objectsById.find(ref->get<std::string>());
        if (it == objectsById.end()) return nullptr;
        base = it->second;
    }
    // With both keys the path starts at the "ref" object, otherwise at relativeTo. An unknown
    // "ref" has already returned null instead of falling back.
    if (auto child = reference.find("child"); child != reference.end()) {
        if (!child->is_string() || !base) return nullptr;
        return base->FindPath(child->get<std::string>());
    }
    return reference.contains("ref") || reference.contains("self") ? base : nullptr;
}

}  // namespace engine

/*
 * Turns a JSON reference into an object pointer: it picks a starting object, then optionally
 * follows a child path down from it. Malformed specs and unknown ids give null.
 */
#include "platform/engine/load_context.h"

#include "platform/engine/object.h"

namespace engine {

GameObject* LoadContext::ResolveObject(const nlohmann::json& spec, GameObject* relativeTo) {
    if (!spec.is_object()) return nullptr;
    GameObject* base = relativeTo;
    if (auto ref = spec.find("ref"); ref != spec.end()) {
        if (!ref->is_string()) return nullptr;
        auto it = objectsById.find(ref->get<std::string>());
        if (it == objectsById.end()) return nullptr;
        // A "ref" replaces relativeTo as the start: {"ref":"a","child":"b"} looks for b under
        // object a, while {"child":"b"} looks under relativeTo.
        base = it->second;
    }
    if (auto child = spec.find("child"); child != spec.end()) {
        if (!child->is_string() || !base) return nullptr;
        return base->FindPath(child->get<std::string>());
    }
    // Only the presence of "self" matters, not its value. An empty spec gives null, not
    // relativeTo.
    return spec.contains("ref") || spec.contains("self") ? base : nullptr;
}

}  // namespace engine

// What a scene load knows while it fills fields: objects by id, the object being filled, the references
// still to resolve once every object exists, and the problems found (the scene checker reports them).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;

struct LoadContext {
    std::map<std::string, SceneObject*, std::less<>> objectsById;
    SceneObject* owner = nullptr;          // object whose component is being filled
    std::string where;                    // e.g. "Canvas/Play: Button.onClick", for messages
    std::vector<std::function<void()>> fixups;
    std::vector<std::string> problems;

    void Problem(const std::string& what) { problems.push_back(where.empty() ? what : where + ": " + what); }
    // Resolves {"ref": id, "child": "A/B"} or {"child": "A/B"} (relative to the owner; ".." steps up).
    SceneObject* ResolveObject(const nlohmann::json& reference, SceneObject* relativeTo);
};

}  // namespace engine

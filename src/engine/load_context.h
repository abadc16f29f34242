// What a scene load knows while it fills fields: objects by id, the object being filled, the references
// still to resolve once every object exists, and the problems found (the scene checker reports them).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;

struct LoadContext {
    std::map<std::string, SceneObject*, std::less<>> objectsById;
    SceneObject* owner = nullptr;  // object whose component is being filled
    // Where the value being read sits, for messages, e.g. "Canvas/Play: Button.onClick": `where` when it is
    // set, else the owner's path, the component's type and the field, put together only when a message is.
    std::string where;
    std::string_view type, field;
    std::string pathPrefix;  // the path above the objects being built (a clone's parent), if any
    std::vector<std::function<void()>> fixups;
    std::vector<std::string> problems;

    // A place, kept by a reference that is resolved later, for its message.
    struct Place {
        std::string where;
        const SceneObject* owner;
        std::string_view type, field;
    };
    Place Here() const { return {where, owner, type, field}; }
    std::string Describe(const Place& place) const;
    // "Canvas/List/Entry" for an object of the tree being built.
    std::string PathOf(const SceneObject& object) const;

    void Problem(const std::string& what) {
        const std::string at = Describe(Here());
        problems.push_back(at.empty() ? what : at + ": " + what);
    }
    // Resolves {"ref": id, "child": "A/B"} or {"child": "A/B"} (relative to the owner; ".." steps up).
    SceneObject* ResolveObject(const nlohmann::json& reference, SceneObject* relativeTo);
};

}  // namespace engine

// Driver commands that look at the scene tree: get, find, tree.
#include <functional>
#include <string>

#include "app/screen_point.h"
#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace app {

namespace {
using json = nlohmann::json;

json Fields(const engine::Component& component) {
    json fields = json::object();
    if (const engine::TypeInfo* type = component.typeInfo())
        for (const auto& f : type->fields) fields[f.name] = f.write(component);
    return fields;
}

// Every component by type name; a second component of a type already listed is "Type#2", and so on.
json Components(const engine::SceneObject& object) {
    json components = json::object();
    for (const auto& c : object.components()) {
        std::string key = c->TypeName();
        for (int n = 2; components.contains(key); ++n) key = c->TypeName() + "#" + std::to_string(n);
        components[key] = Fields(*c);
    }
    return components;
}

// Persistence belongs to a root and covers everything under it.
bool Persistent(const engine::SceneObject& object) {
    const engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->persistent();
}

void Walk(const engine::SceneObject& object, const std::function<void(const engine::SceneObject&)>& visit) {
    if (object.destroyed()) return;
    visit(object);
    for (const auto& child : object.children()) Walk(*child, visit);
}

void WalkWorld(const std::function<void(const engine::SceneObject&)>& visit) {
    for (const auto& root : engine::World::Get().roots()) Walk(*root, visit);
}

// {"cmd":"get","path":P} or {"cmd":"get","path":P,"component":T,"field":F}.
const automation::DriverCommand get{"get", [](const json& command) {
    const engine::SceneObject& object = automation::ObjectArg(command);
    if (command.contains("component") || command.contains("field")) {
        const engine::Component& component = automation::ComponentArg(object, command);
        return json{{"value", automation::FieldArg(component, command).write(component)}};
    }
    json answer{{"path", object.Path()},
                {"shown", object.isShown()},
                {"shownInTree", object.isShownInTree()},
                {"persistent", Persistent(object)},
                {"components", Components(object)}};
    if (object.hasRect()) {
        const engine::Rect r = object.WorldRect();
        answer["rect"] = {r.x, r.y, r.w, r.h};
    }
    if (const auto point = ScreenPointOf(object)) answer["screen"] = {point->x, point->y};
    return answer;
}};

// {"cmd":"find","name":N}: the paths of every object of that name, active or not.
const automation::DriverCommand find{"find", [](const json& command) {
    const std::string name = automation::StringArg(command, "name");
    json paths = json::array();
    WalkWorld([&](const engine::SceneObject& o) {
        if (o.name() == name) paths.push_back(o.Path());
    });
    return json{{"paths", paths}};
}};

// {"cmd":"tree"}: every object in tree order with its active flags and component types.
const automation::DriverCommand tree{"tree", [](const json&) {
    json objects = json::array();
    WalkWorld([&](const engine::SceneObject& o) {
        json types = json::array();
        for (const auto& c : o.components()) types.push_back(c->TypeName());
        objects.push_back({{"path", o.Path()},
                           {"shown", o.isShown()},
                           {"shownInTree", o.isShownInTree()},
                           {"components", types}});
    });
    return json{{"objects", objects}};
}};

}  // namespace

}  // namespace app

// Checked reading of driver command members, objects by path, components by type and fields by name.
#include "engine/automation/driver_args.h"

#include <cmath>

#include "engine/automation/driver_commands.h"
#include "engine/json_numbers.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace automation {

namespace {
using json = nlohmann::json;

// Puts the member's name in quotes before the reason, as in "path" must be a text. Being noreturn,
// it lets callers end on it without returning a value.
[[noreturn]] void Fail(std::string_view key, std::string_view what) {
    throw CommandError("\"" + std::string(key) + "\" " + std::string(what));
}
}  // namespace

const json& ValueArg(const json& command, std::string_view key) {
    // In a command that is not a JSON object, find yields end(), so that case is also reported as
    // a missing member.
    auto it = command.find(key);
    if (it == command.end()) Fail(key, "is missing");
    // The reference points into the command, so it is valid only as long as the command is.
    return *it;
}

std::string StringArg(const json& command, std::string_view key) {
    const json& v = ValueArg(command, key);
    if (!v.is_string()) Fail(key, "must be a text");
    return v.get<std::string>();
}

long long IntArg(const json& command, std::string_view key) {
    // 3.0 is a whole number too.
    if (const std::optional<long long> n = engine::JsonWholeNumber(ValueArg(command, key))) return *n;
    Fail(key, "must be a whole number");
}

long long IntArg(const json& command, std::string_view key, long long fallback) {
    // The fallback covers absence alone; a member that is present but not a whole number still
    // throws.
    return command.contains(key) ? IntArg(command, key) : fallback;
}

double NumberArg(const json& command, std::string_view key) {
    const json& v = ValueArg(command, key);
    const std::optional<double> x = engine::JsonFinite<double>(v);
    // A JSON number can still fail the finite check, so the reason says which of the two went
    // wrong.
    if (!x) Fail(key, v.is_number() ? "must be a finite number" : "must be a number");
    return *x;
}

engine::SceneObject& ObjectArg(const json& command, std::string_view key) {
    const std::string path = StringArg(command, key);
    engine::SceneObject* object = engine::World::Get().FindPath(path);
    // An object already marked destroyed counts as absent, so no command acts on one that is going
    // away.
    if (!object || object->destroyed()) throw CommandError("no object at path " + path);
    return *object;
}

engine::Component& ComponentArg(const engine::SceneObject& object, const json& command, std::string_view key) {
    const std::string type = StringArg(command, key);
    engine::Component* component = object.FindComponentByType(type);
    if (!component) throw CommandError(object.Path() + " has no component " + type);
    return *component;
}

const engine::FieldInfo& FieldArg(const engine::Component& component, const json& command, std::string_view key) {
    const std::string name = StringArg(command, key);
    const engine::TypeInfo* type = component.typeInfo();
    // A component without a registered type has no field table and ends in the same error, under
    // the name "Component".
    const engine::FieldInfo* field = type ? type->FindField(name) : nullptr;
    if (!field) throw CommandError(component.TypeName() + " has no field " + name);
    // This describes the field for the type, not for one instance, so the caller needs the
    // component as well to reach a value.
    return *field;
}

}  // namespace automation

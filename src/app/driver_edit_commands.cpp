// Driver commands that change the scene: set a registered field as scene data would, call a registered
// operation as a binding would.
#include <string>

#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "engine/listeners.h"
#include "engine/load_context.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace app {

namespace {
using automation::CommandError;
using json = nlohmann::json;

std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += (out.empty() ? "" : "; ") + p;
    return out;
}

// {"cmd":"set","path":P,"component":T,"field":F,"value":V}: answers the field's value afterwards.
// References name objects relative to P: {"child": "A/B"}, with ".." stepping up.
const automation::DriverCommand set{"set", [](const json& command) {
    engine::SceneObject& object = automation::ObjectArg(command);
    engine::Component& component = automation::ComponentArg(object, command);
    const engine::FieldInfo& field = automation::FieldArg(component, command);
    const json& value = automation::ValueArg(command, "value");
    engine::LoadContext context;
    context.where = component.TypeName() + "." + field.name;
    engine::WriteField(component, field, value, context);
    if (!context.problems.empty())
        throw CommandError(Joined(context.problems));
    return json{{"value", field.write(component)}};
}};

// The one argument of a call, converted to the kind the operation takes.
engine::Arg CallArgument(const json& command, engine::ArgKind kind, const std::string& what) {
    json args = command.value("args", json::array());
    if (!args.is_array()) throw CommandError("\"args\" must be a list");
    if (args.size() > 1) throw CommandError(what + " takes at most one argument");
    engine::Arg arg;
    if (!engine::ArgFromJson(args.empty() ? json() : args[0], kind, arg)) {
        static const char* const kinds[] = {"no argument", "a whole number", "a number", "true or false", "a text"};
        throw CommandError(what + " takes " + kinds[static_cast<int>(kind)]);
    }
    return arg;
}

// {"cmd":"call","path":P,"component":T,"method":M,"args":[...]}: T may be "SceneObject" for SetShown.
const automation::DriverCommand call{"call", [](const json& command) {
    engine::SceneObject& object = automation::ObjectArg(command);
    engine::Binding binding;
    binding.target = &object;
    binding.component = automation::StringArg(command, "component");
    binding.method = automation::StringArg(command, "method");
    const std::string what = binding.component + "." + binding.method;
    if (binding.component == "SceneObject") {
        if (binding.method != "SetShown") throw CommandError("SceneObject has no operation " + binding.method);
        binding.arg = CallArgument(command, engine::ArgKind::Bool, what);
    } else {
        const engine::Component& component = automation::ComponentArg(object, command);
        const engine::MethodInfo* method = component.typeInfo() ? component.typeInfo()->FindMethod(binding.method) : nullptr;
        if (!method) throw CommandError(component.TypeName() + " has no operation " + binding.method);
        binding.arg = CallArgument(command, method->arg, what);
    }
    if (!engine::CallBinding(binding)) throw CommandError(what + " could not be called");
    return json::object();
}};

}  // namespace

}  // namespace app

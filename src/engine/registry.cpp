/*
 * Holds the table of component types and reaches components by name: it finds types, calls their
 * methods and writes their fields from JSON. Add fills the table and the lookups read it.
 * ArgFromJson turns a JSON value into an argument of a given kind, and Call checks an argument
 * against the kind its method declares before running it.
 */
#include "engine/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/component.h"
#include "engine/json_numbers.h"
#include "engine/load_context.h"

namespace engine {
namespace {
// `all` owns the entries and the maps only point at them. Each entry is a separate heap object, so
// those pointers hold when the vector grows. The transparent less<> lets byName be searched with a
// string_view without building a string.
struct Tables {
    std::vector<std::unique_ptr<TypeInfo>> all;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};
Tables& Get() {
    static Tables tables;
    return tables;
}
}  // namespace

// The result points into the `fields` vector, so adding fields later may leave it dangling.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == field; });
    return it == fields.end() ? nullptr : &*it;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    auto it = std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& m) { return m.name == method; });
    return it == methods.end() ? nullptr : &*it;
}

TypeInfo& Registry::Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create) {
    auto& t = Get();
    // Scene data names types by their bare class name: a second class of the same name would silently take
    // the first one's place in every scene. The program stops before it starts instead.
    if (t.byName.count(name) != 0) {
        std::fprintf(stderr, "styleduel: two component types are named %s; every component class needs a name of its own\n",
                     name.c_str());
        std::abort();
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    info->create = std::move(create);
    // Taken before `info` is moved into the list; from here on the name has to be read from the
    // entry, since the parameter was moved from.
    TypeInfo* raw = info.get();
    t.byName[raw->name] = raw;
    t.byType[type] = raw;
    t.all.push_back(std::move(info));
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto& t = Get();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
    auto& t = Get();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const std::vector<std::unique_ptr<TypeInfo>>& Registry::All() { return Get().all; }

// Returns false, with the reason in `error` when one is given, if the method is unknown or the
// argument doesn't fit; the component is untouched then.
bool Registry::Call(Component& component, std::string_view method, const Arg& arg, std::string* error) {
    const TypeInfo* type = component.typeInfo();
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) {
        if (error) *error = component.TypeName() + " has no operation " + std::string(method);
        return false;
    }
    // A copy, because the argument may be converted before the call.
    Arg actual = arg;
    bool fits = false;
    switch (m->arg) {
        // A method without a parameter accepts whatever is passed and drops it.
        case ArgKind::None: fits = true; actual = std::monostate{}; break;
        case ArgKind::Int: fits = std::holds_alternative<int>(arg); break;
        case ArgKind::Float:
            // An int widens to float, so 3 reaches the method as 3.0f; a float for an Int method
            // is refused, even a whole one.
            fits = std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
            if (std::holds_alternative<int>(arg)) actual = static_cast<float>(std::get<int>(arg));
            break;
        case ArgKind::Bool: fits = std::holds_alternative<bool>(arg); break;
        case ArgKind::String: fits = std::holds_alternative<std::string>(arg); break;
    }
    if (!fits) {
        if (error) *error = component.TypeName() + "." + std::string(method) + " takes another kind of argument";
        return false;
    }
    m->call(component, actual);
    return true;
}

void WriteField(Component& component, const FieldInfo& field, const nlohmann::json& value, LoadContext& context) {
    context.owner = component.owner();
    field.read(component, value, context);
    // Fixups run after the read and before OnFieldsWritten, so the component is notified once they
    // are done. The index loop allows a fixup to append another, and clearing keeps them from
    // running again when the context is reused.
    for (std::size_t i = 0; i < context.fixups.size(); ++i) context.fixups[i]();
    context.fixups.clear();
    component.OnFieldsWritten();
}

bool ArgFromJson(const nlohmann::json& v, ArgKind kind, Arg& out) {
    switch (kind) {
        // No argument may be written as null or as an empty array.
        case ArgKind::None: out = std::monostate{}; return v.is_null() || (v.is_array() && v.empty());
        case ArgKind::Int: {
            const std::optional<long long> x = JsonWholeNumber(v);
            // A whole number can still be too large: 3000000000 doesn't fit a 32-bit int and is
            // refused, not wrapped.
            if (!x || !std::in_range<int>(*x)) return false;
            out = static_cast<int>(*x);
            return true;
        }
        case ArgKind::Float: {
            const std::optional<float> x = JsonFinite<float>(v);
            if (!x) return false;
            out = *x;
            return true;
        }
        case ArgKind::Bool:
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
            return true;
        case ArgKind::String:
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
    }
    return false;
}

// Strings come out as JSON, quoted and escaped, so the text "5" can be told from the number 5; an
// absent argument gives empty text.
std::string ArgToString(const Arg& arg) {
    struct V {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FloatJson(f).dump(); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return nlohmann::json(s).dump(); }
    };
    return std::visit(V{}, arg);
}

}  // namespace engine

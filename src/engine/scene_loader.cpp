#include "engine/scene_loader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/load_context.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace engine {
namespace {
using json = nlohmann::json;
// How many includes (or templates) may stand inside each other: deep enough for any real scene, and a
// file that includes itself, or a template that names itself, stops instead of recursing forever.
constexpr int kMaxDepth = 16;
// The largest scene is under 100 KB; a file far beyond that is not one of ours.
constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

json& TemplatesStore() {
    static json templates = json::object();
    return templates;
}

// `chain` holds the files being expanded around this value: a file met again inside itself is a loop,
// reported at once (expanding it until the depth limit would read it over and over). The same file
// included side by side is fine.
bool ExpandIncludes(json& value, std::vector<std::string>& problems, std::vector<std::string>& chain) {
    if (chain.size() > kMaxDepth) {
        problems.push_back("includes nested too deeply");
        return false;
    }
    if (value.is_object()) {
        if (value.size() == 1 && value.contains("$include") && value["$include"].is_string()) {
            std::string path = value["$include"].get<std::string>();
            if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
                problems.push_back("include loop: " + path + " is included inside itself");
                value = nullptr;
                return false;
            }
            std::string unread;
            auto text = Resources::ReadText(path, kMaxFileBytes, &unread);
            if (!text) {
                problems.push_back(unread == "missing" ? "included file not found: " + path
                                                       : "included file " + path + " is " + unread);
                value = nullptr;
                return false;
            }
            json included = json::parse(*text, nullptr, false);
            if (included.is_discarded()) {
                problems.push_back("included file is not valid JSON: " + path);
                value = nullptr;
                return false;
            }
            value = std::move(included);
            chain.push_back(std::move(path));
            const bool ok = ExpandIncludes(value, problems, chain);
            chain.pop_back();
            return ok;
        }
        bool ok = true;
        for (auto& [k, v] : value.items()) ok = ExpandIncludes(v, problems, chain) && ok;
        return ok;
    }
    if (value.is_array()) {
        bool ok = true;
        for (auto& v : value) ok = ExpandIncludes(v, problems, chain) && ok;
        return ok;
    }
    return true;
}

// The text at `key` of an object description, or "" when the description is no object or the value no text
// (whoever reads the member for real reports that).
std::string TextMember(const json& value, const char* key) {
    if (!value.is_object()) return "";
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : "";
}

// (Templated on constness: a template's copy is changed in place, a compiled template is only read.)
template <class J>
J* FindComponentSpec(J& objectSpec, const std::string& type) {
    auto comps = objectSpec.find("components");
    if (comps == objectSpec.end() || !comps->is_array()) return nullptr;
    for (auto& c : *comps)
        if (c.is_object() && TextMember(c, "type") == type) return &c;
    return nullptr;
}

// The descriptions a "set" path names; a "*" step stands for every child (every entry of a list).
template <class J>
void FindChildSpecs(J& objectSpec, std::string_view path, std::vector<J*>& found) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) { found.push_back(&objectSpec); return; }
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto children = objectSpec.find("children");
    if (children == objectSpec.end() || !children->is_array()) return;
    for (auto& c : *children) {
        if (!c.is_object() || (part != "*" && TextMember(c, "name") != part)) continue;
        FindChildSpecs(c, rest, found);
        if (part != "*") return;
    }
}

// Turns a template instance into a plain object description, in place (nested instances included): each
// instance costs one copy of its template, and plain descriptions are never copied. `chain` holds the
// templates being expanded around this description: a template met again inside itself is a loop, reported
// at once (expanding it until the depth limit would copy it over and over, exponentially).
void ExpandTemplates(json& desc, const json& templates, std::vector<std::string>& problems,
                     std::vector<std::string>& chain) {
    if (!desc.is_object()) return;
    if (auto named = desc.find("template"); named != desc.end()) {
        if (!named->is_string()) {
            problems.push_back("a template name must be a text: " + named->dump());
            desc = json::object();
            return;
        }
        const std::string name = named->get<std::string>();
        auto body = templates.is_object() ? templates.find(name) : templates.end();
        if (body == templates.end()) {
            problems.push_back("unknown template " + name);
            desc = json::object();
            return;
        }
        if (!body->is_object()) {
            problems.push_back("template " + name + " must be an object");
            desc = json::object();
            return;
        }
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            problems.push_back("template loop: " + name + " is used inside itself");
            desc = json::object();
            return;
        }
        if (chain.size() >= kMaxDepth) {
            problems.push_back("templates nested too deeply");
            desc = json::object();
            return;
        }
        json out = *body;
        chain.push_back(name);
        ExpandTemplates(out, templates, problems, chain);
        chain.pop_back();
        // The instance's own values move into the copy: the instance is replaced by it.
        for (auto& [key, value] : desc.items()) {
            if (key == "template" || key == "set") continue;
            // Lists are merged into the template's own; anything else (a list replacing a non-list too)
            // replaces the template's value, and the object's reader reports it when it is wrong.
            const bool merge = value.is_array() && (!out.contains(key) || out[key].is_array());
            if (key == "components" && merge) {
                for (auto& c : value) {
                    json* existing = c.is_object() ? FindComponentSpec(out, TextMember(c, "type")) : nullptr;
                    if (existing) existing->update(c);
                    else out["components"].push_back(std::move(c));
                }
            } else if (key == "children" && merge) {
                for (auto& c : value) out["children"].push_back(std::move(c));
            } else {
                out[key] = std::move(value);
            }
        }
        if (auto set = desc.find("set"); set != desc.end() && set->is_object()) {
            for (auto& [key, value] : set->items()) {
                auto colon = key.find(':');
                std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
                std::string rest = colon == std::string::npos ? key : key.substr(colon + 1);
                std::vector<json*> targets;
                FindChildSpecs(out, childPath, targets);
                if (targets.empty()) { problems.push_back("set: no child " + childPath); continue; }
                auto dot = rest.find('.');
                for (json* child : targets) {
                    if (dot == std::string::npos) { (*child)[rest] = value; continue; }
                    json* comp = FindComponentSpec(*child, rest.substr(0, dot));
                    if (!comp) { problems.push_back("set: no component " + rest.substr(0, dot) + " on " + childPath); break; }
                    (*comp)[rest.substr(dot + 1)] = value;
                }
            }
        }
        desc = std::move(out);
    }
    if (auto children = desc.find("children"); children != desc.end() && children->is_array())
        for (auto& c : *children) ExpandTemplates(c, templates, problems, chain);
}

// A value an instance of a template puts in place of its template's, under `key`: the instance's own keys
// on the template's top object, and its "set" lines on the objects and components they name. Keys and
// values point into the instance's description, which outlives the build.
struct Member {
    std::string_view key;
    const json* value;
};
using Members = std::vector<Member>;  // sorted by key, as a JSON object's own members are

// What one instance changes in its compiled template, by the template's own descriptions it changes.
struct Overlay {
    std::unordered_map<const json*, Members> objects, components;
};

void Put(Members& members, std::string_view key, const json* value) {
    for (Member& m : members)
        if (m.key == key) {
            m.value = value;  // a later line wins, as it overwrote the copy
            return;
        }
    members.push_back({key, value});
}

const Members* MembersOf(const Overlay* overlay, const std::unordered_map<const json*, Members> Overlay::*which,
                         const json& desc) {
    if (!overlay) return nullptr;
    const auto& map = overlay->*which;
    const auto found = map.find(&desc);
    return found == map.end() ? nullptr : &found->second;
}

// The members of a description with an instance's values in place of the template's, in key order.
template <class F>
void ForEachMember(const json& desc, const Members* changed, F&& f) {
    auto it = desc.begin();
    const auto end = desc.end();
    std::size_t next = 0;
    const std::size_t count = changed ? changed->size() : 0;
    while (it != end || next < count) {
        if (next < count && (it == end || (*changed)[next].key <= std::string_view(it.key()))) {
            const Member& m = (*changed)[next++];
            if (it != end && m.key == std::string_view(it.key())) ++it;
            f(m.key, *m.value);
        } else {
            f(std::string_view(it.key()), it.value());
            ++it;
        }
    }
}

const json* FindMember(const json& desc, const Members* changed, std::string_view key) {
    if (changed)
        for (const Member& m : *changed)
            if (m.key == key) return m.value;
    const auto found = desc.find(key);
    return found == desc.end() ? nullptr : &*found;
}

// Everything one build keeps until its fields are filled: each template compiled once (its nested templates
// expanded), the overlays of the instances built from them, and the copies of instances that reshape their
// template's lists (merged components or children), which are expanded the long way.
struct BuildState {
    const json& templates;
    std::vector<std::string>& problems;
    std::map<std::string, json, std::less<>> compiled;
    std::deque<Overlay> overlays;
    std::deque<json> copies;
};

// A template instance changes its template the cheap way when it keeps the template's lists: it names no
// components or children of its own, and its "set" lines change fields and plain keys only.
bool KeepsTemplateLists(const json& instance) {
    if (instance.contains("components") || instance.contains("children")) return false;
    const auto set = instance.find("set");
    if (set == instance.end()) return true;
    if (!set->is_object()) return false;
    for (const auto& [key, value] : set->items()) {
        const auto colon = key.find(':');
        const std::string_view rest = colon == std::string::npos ? std::string_view(key) : std::string_view(key).substr(colon + 1);
        if (rest.find('.') == std::string_view::npos && (rest == "components" || rest == "children" || rest == "template"))
            return false;
    }
    return true;
}

// The compiled template of an instance, or null (with a problem) when it names none that can be used.
const json* CompiledTemplate(const json& instance, BuildState& state) {
    const json& named = instance["template"];
    if (!named.is_string()) {
        state.problems.push_back("a template name must be a text: " + named.dump());
        return nullptr;
    }
    const std::string& name = named.get_ref<const std::string&>();
    if (auto done = state.compiled.find(name); done != state.compiled.end()) return &done->second;
    auto body = state.templates.is_object() ? state.templates.find(name) : state.templates.end();
    if (body == state.templates.end()) {
        state.problems.push_back("unknown template " + name);
        return nullptr;
    }
    if (!body->is_object()) {
        state.problems.push_back("template " + name + " must be an object");
        return nullptr;
    }
    json out = *body;
    std::vector<std::string> chain{name};
    ExpandTemplates(out, state.templates, state.problems, chain);
    return &state.compiled.emplace(name, std::move(out)).first->second;
}

// The overlay of an instance on its compiled template `body`: its own keys, then its "set" lines.
const Overlay* OverlayOf(const json& instance, const json& body, BuildState& state) {
    Overlay& overlay = state.overlays.emplace_back();
    for (const auto& [key, value] : instance.items())
        if (key != "template" && key != "set") Put(overlay.objects[&body], key, &value);
    if (auto set = instance.find("set"); set != instance.end()) {
        for (const auto& [key, value] : set->items()) {
            const auto colon = key.find(':');
            const std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
            const std::string_view rest = colon == std::string::npos ? std::string_view(key) : std::string_view(key).substr(colon + 1);
            std::vector<const json*> targets;
            FindChildSpecs(body, childPath, targets);
            if (targets.empty()) { state.problems.push_back("set: no child " + childPath); continue; }
            const auto dot = rest.find('.');
            for (const json* child : targets) {
                if (dot == std::string_view::npos) { Put(overlay.objects[child], rest, &value); continue; }
                const json* comp = FindComponentSpec(*child, std::string(rest.substr(0, dot)));
                if (!comp) {
                    state.problems.push_back("set: no component " + std::string(rest.substr(0, dot)) + " on " + childPath);
                    break;
                }
                Put(overlay.components[comp], rest.substr(dot + 1), &value);
            }
        }
    }
    for (auto* map : {&overlay.objects, &overlay.components})
        for (auto& [desc, members] : *map)
            std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.key < b.key; });
    return &overlay;
}

struct PendingFields {
    Component* component;
    SceneObject* owner;
    const json* desc;
    const Members* changed;  // an instance's values in place of the template's
};

// What an object is built from: its own description, or its compiled template under its overlay.
struct Source {
    const json* desc;
    const Overlay* overlay;
    const Members* changed;
};

Source SourceOf(const json& given, BuildState& state, const Overlay* overlay) {
    const json* source = &given;
    if (given.contains("template")) {
        // An instance: built from its compiled template under its overlay, or from an expanded copy.
        static const json empty = json::object();
        const json* body = KeepsTemplateLists(given) ? CompiledTemplate(given, state) : nullptr;
        if (body) {
            overlay = OverlayOf(given, *body, state);
            source = body;
        } else if (!KeepsTemplateLists(given)) {
            json& copy = state.copies.emplace_back(given);
            std::vector<std::string> chain;
            ExpandTemplates(copy, state.templates, state.problems, chain);
            source = copy.is_object() ? &copy : &empty;
            overlay = nullptr;
        } else {
            source = &empty;
        }
    }
    return {source, overlay, MembersOf(overlay, &Overlay::objects, *source)};
}

std::unique_ptr<SceneObject> NewObject(const Source& from) {
    const json* name = FindMember(*from.desc, from.changed, "name");
    return std::make_unique<SceneObject>(name && name->is_string() ? name->get<std::string>() : "SceneObject");
}

// Reads an object's own keys and components and builds its children under it. The object already stands in
// its tree, so a message names its path without the build keeping one per object.
void FillObject(SceneObject& target, const Source& from, LoadContext& ctx, std::vector<PendingFields>& fields,
                BuildState& state) {
    const json& desc = *from.desc;
    const Members* changed = from.changed;
    const Overlay* overlay = from.overlay;
    SceneObject* object = &target;
    LoadContext sub;
    auto problem = [&](const std::string& what) { ctx.problems.push_back(ctx.PathOf(target) + ": " + what); };
    if (const json* name = FindMember(desc, changed, "name"); name && !name->is_string()) problem("name must be a text");
    ForEachMember(desc, changed, [&](std::string_view key, const json& value) {
        if (key == "name" || key == "components" || key == "children") return;
        sub.problems.clear();
        if (key == "id") {
            if (!value.is_string()) { problem("id must be a text"); return; }
            if (!ctx.objectsById.emplace(value.get<std::string>(), object).second) problem("duplicate id " + value.get<std::string>());
        } else if (key == "shown") {
            if (value.is_boolean()) object->SetShown(value.get<bool>()); else problem("shown must be a bool");
        } else if (key == "persistent") {
            if (value.is_boolean()) object->SetPersistent(value.get<bool>()); else problem("persistent must be a bool");
        } else if (key == "position") {
            Codec<Vec3>::Read(object->localOffset, value, sub);
        } else if (key == "rotation") {
            Codec<Vec3>::Read(object->localEuler, value, sub);
        } else if (key == "scale") {
            Codec<Vec3>::Read(object->localScale, value, sub);
        } else if (key == "rect") {
            RectLayout& r = object->rect();
            if (!value.is_object()) { problem("rect must be an object"); return; }
            // "stretch" first, whatever the key order, so that a "size" beside it insets the stretched rect.
            if (auto st = value.find("stretch"); st != value.end()) {
                if (!st->is_boolean()) problem("stretch must be a bool");
                else if (st->get<bool>()) { r.anchorFrom = {0, 0}; r.anchorTo = {1, 1}; r.sizeOffset = {0, 0}; }
            }
            for (auto& [rk, rv] : value.items()) {
                if (rk == "stretch") continue;
                if (rk == "anchorFrom") Codec<Vec2>::Read(r.anchorFrom, rv, sub);
                else if (rk == "anchorTo") Codec<Vec2>::Read(r.anchorTo, rv, sub);
                else if (rk == "anchor") { Codec<Vec2>::Read(r.anchorFrom, rv, sub); r.anchorTo = r.anchorFrom; }
                else if (rk == "pivot") Codec<Vec2>::Read(r.pivot, rv, sub);
                else if (rk == "size") Codec<Vec2>::Read(r.sizeOffset, rv, sub);
                else problem("unknown rect key " + rk);
            }
        } else {
            problem("unknown key " + std::string(key));
        }
        for (auto& p : sub.problems) problem(std::string(key) + ": " + p);
    });
    if (auto comps = desc.find("components"); comps != desc.end()) {
        if (!comps->is_array()) problem("components must be a list");
        else
            for (const auto& c : *comps) {
                if (!c.is_object()) { problem("a component must be an object: " + c.dump()); continue; }
                const std::string type = TextMember(c, "type");
                const TypeInfo* info = Registry::Find(type);
                if (!info) { problem("unknown component type " + (type.empty() ? c.dump() : type)); continue; }
                Component* component = object->AddComponent(info->create());
                fields.push_back({component, object, &c, MembersOf(overlay, &Overlay::components, c)});
            }
    }
    if (auto children = desc.find("children"); children != desc.end()) {
        if (!children->is_array()) problem("children must be a list");
        else
            for (const auto& child : *children)
                if (child.is_object()) {
                    const Source childFrom = SourceOf(child, state, overlay);
                    FillObject(*object->AddChild(NewObject(childFrom)), childFrom, ctx, fields, state);
                } else {
                    problem("a child must be an object");
                }
    }
}

std::unique_ptr<SceneObject> CreateTree(const json& given, LoadContext& ctx, std::vector<PendingFields>& fields,
                                        BuildState& state) {
    const Source from = SourceOf(given, state, nullptr);
    std::unique_ptr<SceneObject> root = NewObject(from);
    FillObject(*root, from, ctx, fields, state);
    return root;
}

void FillFields(std::vector<PendingFields>& fields, LoadContext& ctx) {
    for (auto& f : fields) {
        const TypeInfo* info = f.component->typeInfo();
        ctx.owner = f.owner;
        ctx.type = info->name;
        ForEachMember(*f.desc, f.changed, [&](std::string_view key, const json& value) {
            if (key == "type") return;
            ctx.field = key;
            const FieldInfo* field = info->FindField(key);
            if (!field) { ctx.Problem("unknown field"); return; }
            field->read(*f.component, value, ctx);
        });
    }
    ctx.type = ctx.field = {};
    for (std::size_t i = 0; i < ctx.fixups.size(); ++i) ctx.fixups[i]();
    ctx.fixups.clear();
}
}  // namespace

std::string SceneLoader::ScenePath(std::string_view sceneName) { return "scenes/" + std::string(sceneName) + ".json"; }

bool SceneLoader::ReadDocument(std::string_view sceneName, json& out, std::vector<std::string>& problems) {
    std::string unread;
    auto text = Resources::ReadText(ScenePath(sceneName), kMaxFileBytes, &unread);
    if (!text) {
        problems.push_back(unread == "missing" ? "scene not found: " + std::string(sceneName)
                                               : "scene " + std::string(sceneName) + " is " + unread);
        return false;
    }
    out = json::parse(*text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        problems.push_back("scene is not a JSON object: " + std::string(sceneName));
        return false;
    }
    std::vector<std::string> chain;
    ExpandIncludes(out, problems, chain);
    return true;
}

SceneBuild SceneLoader::Build(const json& document) {
    SceneBuild build;
    LoadContext ctx;
    static const json noTemplates = json::object();
    const auto found = document.find("templates");
    const json& templates = found != document.end() ? *found : noTemplates;
    std::vector<PendingFields> fields;
    BuildState state{templates, ctx.problems};
    const auto objects = document.find("objects");
    const bool listed = objects != document.end() && objects->is_array();
    if (!listed) ctx.problems.push_back("scene has no objects list");
    for (auto& [key, value] : document.items())
        if (key != "objects" && key != "templates") ctx.problems.push_back("unknown scene key " + key);
    if (listed)
        for (const auto& desc : *objects) {
            if (!desc.is_object()) { ctx.problems.push_back("an object must be a JSON object"); continue; }
            build.roots.push_back(CreateTree(desc, ctx, fields, state));
        }
    FillFields(fields, ctx);
    build.problems = std::move(ctx.problems);
    return build;
}

std::vector<std::string> SceneLoader::Check(std::string_view sceneName) {
    json doc;
    std::vector<std::string> problems;
    if (!ReadDocument(sceneName, doc, problems)) return problems;
    SceneBuild build = Build(doc);
    problems.insert(problems.end(), build.problems.begin(), build.problems.end());
    return problems;
}

SceneObject* SceneLoader::Clone(const json& desc, SceneObject* parent, const json& templates) {
    LoadContext ctx;
    std::vector<PendingFields> fields;
    const json& t = templates.is_object() && !templates.empty() ? templates : ActiveTemplates();
    static const json empty = json::object();
    if (!desc.is_object()) ctx.problems.push_back("an object must be a JSON object");
    BuildState state{t, ctx.problems};
    if (parent) ctx.pathPrefix = parent->Path();
    auto tree = CreateTree(desc.is_object() ? desc : empty, ctx, fields, state);
    FillFields(fields, ctx);
    for (const auto& p : ctx.problems) Log("Clone: " + p);
    return parent ? parent->AddChild(std::move(tree)) : World::Get().AddRoot(std::move(tree));
}

const json& SceneLoader::ActiveTemplates() { return TemplatesStore(); }
void SceneLoader::SetShownTemplates(json templates) { TemplatesStore() = std::move(templates); }

}  // namespace engine

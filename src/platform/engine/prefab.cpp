/*
 * Keeps a prefab as a JSON spec and builds objects from it only when Instantiate is called.
 * Reading accepts null, a template name or a full object spec, and writing turns the name form
 * back into a plain string.
 */
#include "platform/engine/prefab.h"

#include "platform/engine/scene_loader.h"

namespace engine {
namespace {
// Searches the spec and, recursively, its children, so a template used at a deeper level is found
// as well.
bool UsesTemplates(const json& spec) {
    if (spec.is_object()) {
        if (spec.contains("template")) return true;
        if (auto c = spec.find("children"); c != spec.end())
            for (const auto& child : *c)
                if (UsesTemplates(child)) return true;
    }
    return false;
}
}  // namespace

GameObject* Prefab::Instantiate(GameObject* parent) const {
    return empty() ? nullptr : SceneLoader::Instantiate(spec, parent);
}

void Codec<Prefab>::Read(Prefab& v, const json& j, LoadContext& c) {
    if (j.is_null()) { v.spec = nullptr; return; }
    // The name "enemy" is stored as {"template":"enemy"}, so Instantiate handles both forms alike.
    if (j.is_string()) { v.spec = json{{"template", j.get<std::string>()}}; return; }
    if (!j.is_object()) { c.Problem("expected a template name or an object spec"); return; }
    v.spec = j;
    // Specs that use templates skip the trial build, so their mistakes are not reported at this
    // point.
    if (UsesTemplates(j)) return;
    // A spec of its own is built once here so that a typo in it shows when the scene loads.
    SceneBuild trial = SceneLoader::Build(json{{"objects", json::array({j})}});
    for (const auto& p : trial.problems) c.Problem("prefab: " + p);
}

json Codec<Prefab>::Write(const Prefab& v) {
    // Only a lone "template" key shrinks to a string; with further keys the whole object is
    // written, so overrides are not lost.
    if (v.spec.is_object() && v.spec.size() == 1 && v.spec.contains("template")) return v.spec["template"];
    return v.spec;
}

}  // namespace engine

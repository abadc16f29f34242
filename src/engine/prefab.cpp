/*
 * Reads a prefab from scene data into a JSON description, writes it back and clones objects from
 * it; a bare template name is stored as an object with that one key, so cloning handles a single
 * form.
 */
#include "engine/prefab.h"

#include "engine/scene_loader.h"

namespace engine {
namespace {
// Searches the children at every depth, as one template anywhere below rules out the trial build
// in Read, which is given no templates.
bool UsesTemplates(const json& desc) {
    if (desc.is_object()) {
        if (desc.contains("template")) return true;
        if (auto c = desc.find("children"); c != desc.end())
            for (const auto& child : *c)
                if (UsesTemplates(child)) return true;
    }
    return false;
}
}  // namespace

SceneObject* Prefab::Clone(SceneObject* parent) const {
    return empty() ? nullptr : SceneLoader::Clone(desc, parent);
}

void Codec<Prefab>::Read(Prefab& v, const json& j, LoadContext& c) {
    if (j.is_null()) { v.desc = nullptr; return; }
    if (j.is_string()) { v.desc = json{{"template", j.get<std::string>()}}; return; }
    if (!j.is_object()) { c.Problem("expected a template name or an object description"); return; }
    v.desc = j;
    if (UsesTemplates(j)) return;
    // A description of its own is built once here so that a typo in it shows when the scene loads.
    SceneBuild trial = SceneLoader::Build(json{{"objects", json::array({j})}});
    for (const auto& p : trial.problems) c.Problem("prefab: " + p);
}

json Codec<Prefab>::Write(const Prefab& v) {
    // Gives back the short form: "Robot" is held as {"template": "Robot"} and written as "Robot"
    // again. A description with further keys is written whole.
    if (v.desc.is_object() && v.desc.size() == 1 && v.desc.contains("template")) return v.desc["template"];
    return v.desc;
}

}  // namespace engine

// Builds scene trees from scene files (assets/scenes/<Name>.json).
//
// A scene file: {"templates": {"Name": objectSpec, ...}, "objects": [objectSpec, ...]}.
// An objectSpec: {"name", "id", "shown", "persistent", "position": [x,y,z], "rotation": [x,y,z],
//   "scale": [x,y,z], "rect": {"anchorFrom", "anchorTo", "pivot", "size", "stretch": true},
//   "components": [{"type": "Image", <field>: <value>, ...}], "children": [objectSpec, ...]}.
// A template instance: {"template": "Name", <keys that replace the template's>, "components": [...]
//   (merged into the template's component of the same type, or added), "children": [...] (added),
//   "set": {"Child/Path:Type.field": value, "Child/Path:shown": false}} - forty list entries are
//   forty short lines; a "*" step reaches every child there ("Content/*/Icon:Image.cropRect": one line
//   for every entry of a list). Any value {"$include": "path.json"} is replaced by that file's content, so item
//   catalogues live in files of their own. References: {"ref": id}, {"ref": id, "child": "A/B"},
//   {"child": "A/B"} (from the owning object, ".." steps up); listener bindings:
//   {"target": ref, "component": "Type", "method": "Op", "arg": value}.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;

struct SceneBuild {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::string> problems;  // unknown types, fields, operations, dangling references
};

class SceneLoader {
public:
    static std::string ScenePath(std::string_view sceneName);
    // Reads a scene file with its includes expanded; false (with problems) when it cannot be read or parsed.
    static bool ReadDocument(std::string_view sceneName, nlohmann::json& out, std::vector<std::string>& problems);
    // Builds the objects of a scene document: every field filled and every reference resolved, not yet live.
    static SceneBuild Build(const nlohmann::json& document);
    // Everything wrong with a scene file, for the scene checker.
    static std::vector<std::string> Check(std::string_view sceneName);
    // A copy of an object description (a template instance or a plain one) under `parent` (or at the
    // root), live at once. Templates are looked up in `templates` (for example the active scene's).
    static SceneObject* Clone(const nlohmann::json& desc, SceneObject* parent, const nlohmann::json& templates = {});
    // The active scene's templates, kept for run-time copies.
    static const nlohmann::json& ActiveTemplates();
    static void SetShownTemplates(nlohmann::json templates);
};

}  // namespace engine

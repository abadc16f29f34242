/*
 * Reads a material slot from null, a bare name or an object, passing names through
 * MaterialLibrary::Declare so that live assets are reused, and writes a slot back as null or in
 * the full object form.
 */
#include "engine/materials/material_codec.h"

namespace engine {

void Codec<MaterialPtr>::Read(MaterialPtr& v, const json& j, LoadContext& c) {
    if (j.is_null()) { v = nullptr; return; }
    if (j.is_string()) { v = MaterialLibrary::Declare(j.get<std::string>(), {}); return; }
    // Malformed input is reported and leaves v as it was.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        c.Problem("expected a material name or {\"name\", \"textures\"}");
        return;
    }
    std::vector<Material::Property> textures;
    if (auto t = j.find("textures"); t != j.end()) {
        if (!t->is_object()) { c.Problem("material textures must map property names to paths"); return; }
        for (auto& [property, path] : t->items()) {
            Sprite texture;
            Codec<Sprite>::Read(texture, path, c);
            textures.push_back({property, texture, nullptr});
        }
    }
    for (auto& [key, value] : j.items())
        if (key != "name" && key != "textures" && key != "color") c.Problem("unknown material key " + key);
    // Asked before Declare, because afterwards the name would always be found. The colour is
    // applied only to a new asset; reading it into a live one would tint every renderer that
    // shares it.
    const bool fresh = !MaterialLibrary::Find(j["name"].get<std::string>());
    v = MaterialLibrary::Declare(j["name"].get<std::string>(), textures);
    if (auto color = j.find("color"); color != j.end() && fresh) Codec<Color>::Read(v->color, *color, c);
}

json Codec<MaterialPtr>::Write(const MaterialPtr& v) {
    if (!v) return nullptr;
    json textures = json::object();
    for (const auto& p : v->properties()) textures[p.name] = Codec<Sprite>::Write(p.texture);
    return json{{"name", v->name()}, {"textures", textures}, {"color", Codec<Color>::Write(v->color)}};
}

}  // namespace engine

/*
 * Converts colours, sprites, object references and listener lists between JSON and their field
 * types, and shortens floats for writing. Values that stand alone are read at once, and bad input
 * is reported to the load context instead of thrown. References are only queued as fixups, which
 * later resolve the target and fill in the field. The fixups hold references to the field, the
 * JSON and the context, so all three must stay in place until they have run.
 */
#include "engine/field_codec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/registry.h"

namespace engine {
namespace {
// Fills out only when all digits parse, so a bad text leaves the caller's colour alone. "#ff8000"
// gives the bytes 255, 128, 0 and, having no alpha digits, 255, which become 1, about 0.502, 0 and
// 1.
bool HexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    auto byte = [&](std::size_t at) -> int {
        int v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            char ch = s[i];
            int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    };
    int r = byte(1), g = byte(3), b = byte(5), a = s.size() == 9 ? byte(7) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}
}  // namespace

json FloatJson(float value) {
    // JSON has no form for infinity or NaN, so these are written as null.
    if (!std::isfinite(value)) return nullptr;
    // The fewest significant digits that read back as the same float (nine always do).
    char buffer[32];
    // For 0.78f one digit gives "0.8", which reads back as another float; two give "0.78", which
    // matches and ends the loop.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    // Parsed as a double on purpose: widening the float itself would bring back the long tail of
    // digits.
    return std::strtod(buffer, nullptr);
}

void Codec<Color>::Read(Color& v, const json& j, LoadContext& c) {
    if (j.is_string()) {
        if (!HexColor(j.get<std::string>(), v)) c.Problem("bad colour " + j.get<std::string>());
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // With three channels alpha becomes 1, not the field's earlier alpha. Channels gather here
        // first, so a bad one leaves the whole colour unchanged.
        float ch[4] = {v.r, v.g, v.b, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::optional<float> x = JsonFinite<float>(j[i]);
            if (!x) { c.Problem("bad colour"); return; }
            ch[i] = *x;
        }
        v = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    c.Problem("expected a colour");
}

void Codec<Sprite>::Read(Sprite& v, const json& j, LoadContext& c) {
    if (j.is_null()) { v = {}; return; }
    if (j.is_string()) { v = {j.get<std::string>()}; return; }
    if (j.is_object() && j.contains("path") && j["path"].is_string()) {
        v = {j["path"].get<std::string>()};
        if (auto b = j.find("border"); b != j.end()) {
            // A bad border is reported, but the path read above is kept.
            if (b->is_array() && b->size() == 4 &&
                std::all_of(b->begin(), b->end(), [](auto& x) { return JsonFinite<float>(x).has_value(); })) {
                v.borderLeft = *JsonFinite<float>((*b)[0]);
                v.borderTop = *JsonFinite<float>((*b)[1]);
                v.borderRight = *JsonFinite<float>((*b)[2]);
                v.borderBottom = *JsonFinite<float>((*b)[3]);
            } else {
                c.Problem("sprite border needs four finite numbers");
            }
        }
        return;
    }
    c.Problem("expected a sprite path");
}

json Codec<Sprite>::Write(const Sprite& v) {
    if (v.empty()) return nullptr;
    if (v.borderLeft == 0 && v.borderTop == 0 && v.borderRight == 0 && v.borderBottom == 0) return v.path;
    return json{{"path", v.path}, {"border", {v.borderLeft, v.borderTop, v.borderRight, v.borderBottom}}};
}

// Null is settled at once; other references wait, because the object they name may not exist yet.
// One that cannot be resolved is reported and leaves the handle empty.
void Codec<Handle<SceneObject>>::Read(Handle<SceneObject>& v, const json& j, LoadContext& c) {
    if (j.is_null()) { v = nullptr; return; }
    // The description outlives the fixups (they run before the build or the write ends).
    c.fixups.push_back([&v, reference = &j, owner = c.owner, place = c.Here(), &c] {
        SceneObject* o = c.ResolveObject(*reference, owner);
        if (!o) c.problems.push_back(c.Describe(place) + ": dangling reference " + reference->dump());
        v = o;
    });
}

json Codec<Handle<SceneObject>>::Write(const Handle<SceneObject>& v) {
    if (!v) return nullptr;
    return json{{"path", v->Path()}};
}

void Codec<Listeners>::Read(Listeners& v, const json& j, LoadContext& c) {
    if (!j.is_array()) { c.Problem("expected a list of bindings"); return; }
    // Sized once up front: each fixup finds its binding by index, and a malformed entry stays
    // behind as an empty binding so later ones keep their positions.
    v.bindings.assign(j.size(), Binding{});
    SceneObject* owner = c.owner;
    // Owner and place are taken now, since the context will have moved on by the time the fixups
    // run.
    const LoadContext::Place place = c.Here();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& b = j[i];
        if (!b.is_object() || !b.contains("component") || !b.contains("method") || !b["component"].is_string() ||
            !b["method"].is_string()) {
            c.Problem("a binding needs component and method");
            continue;
        }
        c.fixups.push_back([&v, i, &b, owner, place, &c] {
            const std::string where = c.Describe(place);
            Binding& out = v.bindings[i];
            out.component = b["component"].get<std::string>();
            out.method = b["method"].get<std::string>();
            json target = b.value("target", json{{"self", true}});
            SceneObject* o = c.ResolveObject(target, owner);
            if (!o) { c.problems.push_back(where + ": binding target missing " + target.dump()); return; }
            out.target = o;
            const json arg = b.value("arg", json());
            // The object's own operation is not looked up in the registry. CallBinding has the
            // same special case, so an operation added here must be added there too.
            if (out.component == "SceneObject") {
                if (out.method != "SetShown" || !arg.is_boolean()) c.problems.push_back(where + ": SceneObject binding must be SetShown(bool)");
                else out.arg = arg.get<bool>();
                return;
            }
            const TypeInfo* type = Registry::Find(out.component);
            const MethodInfo* m = type ? type->FindMethod(out.method) : nullptr;
            if (!m) { c.problems.push_back(where + ": unknown operation " + out.component + "." + out.method); return; }
            // Neither of these two checks returns early, so one load reports both a missing
            // component and a wrong argument.
            if (!o->FindComponentByType(out.component)) c.problems.push_back(where + ": " + o->Path() + " has no " + out.component);
            if (!ArgFromJson(arg, m->arg, out.arg)) c.problems.push_back(where + ": wrong argument for " + out.Describe());
        });
    }
}

json Codec<Listeners>::Write(const Listeners& v) {
    json out = json::array();
    // Gives readable text such as "Type.Operation(arg)", not the object form that Read takes, and
    // leaves out handlers added at run time.
    for (const auto& b : v.bindings) out.push_back(b.Describe());
    return out;
}

}  // namespace engine

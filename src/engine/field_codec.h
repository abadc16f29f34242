// How each field type is read from scene data and written back as JSON: numbers, flags, texts, enums by
// value name, vectors, colours, lists, plain records, sprites and sounds, and references to objects and
// components (resolved after every object of the scene exists).
#pragma once

#include <array>
#include <utility>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/asset_ref.h"
#include "engine/handle.h"
#include "engine/json_numbers.h"
#include "engine/listeners.h"
#include "engine/load_context.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

using json = nlohmann::json;

// Left undefined, so a field whose type has no specialisation fails to compile. The second
// parameter exists for specialisations that select a family of types through enable_if. A
// specialisation supplies TypeName, Read and Write; RecordBuilder relies on all three.
template <class M, class = void>
struct Codec;

// A float as the shortest decimal that reads back as the same float (0.78, not 0.7799999713897705).
json FloatJson(float value);

// --- records -------------------------------------------------------------------------------------

template <class T>
class RecordBuilder {
public:
    // One field with its type erased: the closures hide the member's type, so fields of different
    // types fit in one list.
    struct Entry {
        std::string name;
        std::string type;
        std::function<void(T&, const json&, LoadContext&)> read;
        std::function<json(const T&)> write;
    };
    // M is deduced from the member pointer and picks the codec at compile time. The name is the
    // key looked up in the JSON, so renaming it breaks existing data. Returning the builder lets
    // calls be chained.
    template <class M>
    RecordBuilder& Field(std::string name, M T::*member) {
        entries.push_back({std::move(name), Codec<M>::TypeName(),
                           [member](T& t, const json& j, LoadContext& c) { Codec<M>::Read(t.*member, j, c); },
                           [member](const T& t) { return Codec<M>::Write(t.*member); }});
        return *this;
    }
    std::vector<Entry> entries;
};

// A class becomes a record by having a Describe overload that takes its builder, found through the
// namespace of the type. The overload must be visible wherever the codec is used, or the type does
// not count as a record.
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(RecordBuilder<T>& b) { Describe(b); };

// An enum qualifies through an EnumNames overload. Its argument only selects the overload; the
// codec expects the full list of names back.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T e) { EnumNames(e); };

// --- scalars -------------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static std::string TypeName() { return "bool"; }
    // Whole numbers count as flags too: 0 is false and any other integer, such as 2 or -1, is
    // true. A fractional form such as 1.0 is refused.
    static void Read(bool& v, const json& j, LoadContext& c) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<long long>() != 0;
        else c.Problem("expected a bool");
    }
    static json Write(bool v) { return v; }
};

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string TypeName() { return "int"; }
    static void Read(I& v, const json& j, LoadContext& c) {
        // Accepts 7 and 7.0 but not 7.5. An unsigned number too big for a long long also comes
        // back empty, so the next check tells it apart from something that is no integer at all. A
        // value that fits a long long must still fit I: 300 for an 8-bit field is reported and the
        // field keeps its value.
        const std::optional<long long> x = JsonWholeNumber(j);
        if (!x && j.is_number_unsigned()) c.Problem("integer out of range");
        else if (!x) c.Problem("expected an integer");
        else if (!std::in_range<I>(*x)) c.Problem("integer out of range");
        else v = static_cast<I>(*x);
    }
    static json Write(I v) { return v; }
};

template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string TypeName() { return "float"; }
    static void Read(F& v, const json& j, LoadContext& c) {
        // The limit is that of F, so 1e39 is refused for a float but accepted for a double.
        if (const std::optional<F> x = JsonFinite<F>(j)) v = *x;
        else c.Problem(j.is_number() ? "number out of range" : "expected a number");
    }
    static json Write(F v) {
        // Only float needs the shortest-decimal search; a double already is the type JSON numbers
        // are held in.
        if constexpr (std::is_same_v<F, float>) return FloatJson(v);
        else return v;
    }
};

template <>
struct Codec<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(std::string& v, const json& j, LoadContext& c) {
        if (j.is_string()) v = j.get<std::string>();
        else c.Problem("expected a text");
    }
    static json Write(const std::string& v) { return v; }
};

template <class E>
    requires NamedEnum<E>
struct Codec<E> {
    static std::string TypeName() { return "enum"; }
    static void Read(E& v, const json& j, LoadContext& c) {
        // The position in this list is taken as the enum's value, so the enumerators must run from
        // 0 without gaps and the names must follow their order. With names A, B, C the text "B"
        // gives value 1.
        const auto names = EnumNames(E{});
        if (j.is_string()) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) { v = static_cast<E>(i); return; }
            c.Problem("unknown value " + j.get<std::string>());
        } else if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() < static_cast<long long>(names.size())) {
            // A number is accepted only as an index into the names: with three names, 0 to 2 pass
            // and 3 is reported.
            v = static_cast<E>(j.get<int>());
        } else {
            c.Problem("expected an enum value name");
        }
    }
    static json Write(E v) {
        const auto names = EnumNames(E{});
        auto i = static_cast<std::size_t>(v);
        // A value beyond the names is written as its number so that it stays visible in the
        // output, though Read would refuse it.
        return i < names.size() ? json(std::string(names[i])) : json(static_cast<long long>(i));
    }
};

// --- vectors and colours: [x, y, z] or {"x":..,"y":..} --------------------------------------------

template <class V, std::size_t N>
struct FloatTupleCodec {
    // Members and keys run in parallel: entry i of both describes the same component, so they must
    // be listed in the same order.
    static void Read(V& v, const json& j, LoadContext& c, std::array<float V::*, N> members, std::array<const char*, N> keys) {
        // A shorter list is allowed and sets only the leading members: [1, 2] read into a Vec3
        // changes x and y and keeps z. A longer one is reported.
        if (j.is_array() && j.size() <= N) {
            // Numbers are collected here first, so one bad element leaves all members as they
            // were.
            std::array<float, N> read{};
            for (std::size_t i = 0; i < j.size(); ++i) {
                const std::optional<float> x = JsonFinite<float>(j[i]);
                if (!x) { c.Problem(j[i].is_number() ? "number out of range" : "expected numbers"); return; }
                read[i] = *x;
            }
            for (std::size_t i = 0; i < j.size(); ++i) v.*members[i] = read[i];
        } else if (j.is_object()) {
            for (std::size_t i = 0; i < N; ++i) {
                auto it = j.find(keys[i]);
                // In the object form each key stands alone. A key that is missing or holds no
                // number leaves its member unchanged without a report, and one out of range does
                // not stop the others from being applied.
                if (it == j.end() || !it->is_number()) continue;
                if (const std::optional<float> x = JsonFinite<float>(*it)) v.*members[i] = *x;
                else c.Problem(std::string(keys[i]) + ": number out of range");
            }
        } else {
            c.Problem("expected a list of numbers");
        }
    }
};

template <>
struct Codec<Vec2> {
    static std::string TypeName() { return "Vector2"; }
    static void Read(Vec2& v, const json& j, LoadContext& c) {
        FloatTupleCodec<Vec2, 2>::Read(v, j, c, {&Vec2::x, &Vec2::y}, {"x", "y"});
    }
    static json Write(Vec2 v) { return json::array({FloatJson(v.x), FloatJson(v.y)}); }
};

template <>
struct Codec<Vec3> {
    static std::string TypeName() { return "Vector3"; }
    static void Read(Vec3& v, const json& j, LoadContext& c) {
        FloatTupleCodec<Vec3, 3>::Read(v, j, c, {&Vec3::x, &Vec3::y, &Vec3::z}, {"x", "y", "z"});
    }
    static json Write(Vec3 v) { return json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }
};

// Rects: [x, y, w, h] or {"x":..,"y":..,"w":..,"h":..}.
template <>
struct Codec<Rect> {
    static std::string TypeName() { return "Rect"; }
    static void Read(Rect& v, const json& j, LoadContext& c) {
        FloatTupleCodec<Rect, 4>::Read(v, j, c, {&Rect::x, &Rect::y, &Rect::w, &Rect::h}, {"x", "y", "w", "h"});
    }
    static json Write(Rect v) { return json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.w), FloatJson(v.h)}); }
};

// Colours: [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<Color> {
    static std::string TypeName() { return "Color"; }
    static void Read(Color& v, const json& j, LoadContext& c);
    static json Write(Color v) { return json::array({FloatJson(v.r), FloatJson(v.g), FloatJson(v.b), FloatJson(v.a)}); }
};

// --- assets ----------------------------------------------------------------------------------------

// A sprite: "path.png" or {"path": "...", "border": [l, t, r, b]}.
template <>
struct Codec<Sprite> {
    static std::string TypeName() { return "Sprite"; }
    static void Read(Sprite& v, const json& j, LoadContext& c);
    static json Write(const Sprite& v);
};

template <>
struct Codec<AudioClipRef> {
    static std::string TypeName() { return "AudioClip"; }
    static void Read(AudioClipRef& v, const json& j, LoadContext& c) {
        // Null means no sound, matching Write, which turns an empty path into null.
        if (j.is_null()) v.path.clear();
        else if (j.is_string()) v.path = j.get<std::string>();
        else c.Problem("expected a sound path");
    }
    static json Write(const AudioClipRef& v) { return v.empty() ? json() : json(v.path); }
};

// --- lists -----------------------------------------------------------------------------------------

template <class M>
struct Codec<std::vector<M>> {
    static std::string TypeName() { return "List<" + Codec<M>::TypeName() + ">"; }
    static void Read(std::vector<M>& v, const json& j, LoadContext& c) {
        if (!j.is_array()) { c.Problem("expected a list"); return; }
        // Resized once, before any element is read: reference elements queue fixups that keep the
        // address of v[i], which a later growth would invalidate. Elements already present are
        // read over, not reset, so a record in the list keeps the fields its JSON omits.
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) Codec<M>::Read(v[i], j[i], c);
    }
    static json Write(const std::vector<M>& v) {
        json out = json::array();
        for (const auto& e : v) out.push_back(Codec<M>::Write(e));
        return out;
    }
};

// --- records -------------------------------------------------------------------------------------

template <class T>
    requires DescribedRecord<T>
struct Codec<T> {
    // Built on first use and then shared by all reads and writes of T. Describe therefore runs
    // once per type and must not depend on a particular record.
    static const RecordBuilder<T>& Info() {
        static const RecordBuilder<T> info = [] {
            RecordBuilder<T> b;
            Describe(b);
            return b;
        }();
        return info;
    }
    static std::string TypeName() { return "Record"; }
    static void Read(T& v, const json& j, LoadContext& c) {
        if (!j.is_object()) { c.Problem("expected a record"); return; }
        // Walks the keys that are present, not the described fields, so a field missing from the
        // JSON keeps its current value. An unknown key, such as a misspelt name, is reported and
        // the remaining keys are still read.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& entries = Info().entries;
            auto e = std::find_if(entries.begin(), entries.end(), [&](const auto& x) { return x.name == it.key(); });
            if (e == entries.end()) { c.Problem("unknown field " + it.key()); continue; }
            e->read(v, it.value(), c);
        }
    }
    static json Write(const T& v) {
        json out = json::object();
        // Writes every described field, including those still at their defaults. The JSON object
        // sorts its keys, so the output follows the names and not the order in Describe.
        for (const auto& e : Info().entries) out[e.name] = e.write(v);
        return out;
    }
};

// --- references ------------------------------------------------------------------------------------

// An object: {"ref": "id"}, {"ref": "id", "child": "A/B"}, {"child": "A/B"} (from the owner) or null.
template <>
struct Codec<Handle<SceneObject>> {
    static std::string TypeName() { return "SceneObject"; }
    static void Read(Handle<SceneObject>& v, const json& j, LoadContext& c);
    static json Write(const Handle<SceneObject>& v);
};

// A component: the same forms, plus "component": "Type" when the object holds several candidates;
// without it the first component of the field's type on that object is taken.
template <class T>
    requires std::is_base_of_v<Component, T>
struct Codec<Handle<T>> {
    static std::string TypeName() { return "Ref"; }
    // Works as for object references: null applies at once, the rest waits in a fixup that holds
    // the field by reference. The record or list that contains the field must not move before the
    // fixups run.
    static void Read(Handle<T>& v, const json& j, LoadContext& c) {
        if (j.is_null()) { v = nullptr; return; }
        // The description outlives the fixups (they run before the build or the write ends).
        c.fixups.push_back([&v, &j, owner = c.owner, place = c.Here(), &c] {
            SceneObject* o = c.ResolveObject(j, owner);
            if (!o) { c.problems.push_back(c.Describe(place) + ": dangling reference " + j.dump()); return; }
            T* found = nullptr;
            // The cast yields null when the named component exists but is not a T, so a wrong type
            // is reported in the same way as a missing component, and the handle ends up empty.
            if (auto it = j.find("component"); it != j.end() && it->is_string())
                found = dynamic_cast<T*>(o->FindComponentByType(it->template get<std::string>()));
            else
                found = o->FindComponent<T>();
            if (!found) c.problems.push_back(c.Describe(place) + ": no matching component on " + o->Path());
            v = found;
        });
    }
    static json Write(const Handle<T>& v) {
        // A handle whose target has been destroyed tests as empty, so it is written as null and
        // the path is not asked of a dead component.
        if (!v) return nullptr;
        return json{{"path", v->sceneObject().Path()}, {"component", v->TypeName()}};
    }
};

// A listener list: [{"target": ref, "component": "Type", "method": "Op", "arg": value}, ...].
template <>
struct Codec<Listeners> {
    static std::string TypeName() { return "Listeners"; }
    static void Read(Listeners& v, const json& j, LoadContext& c);
    static json Write(const Listeners& v);
};

}  // namespace engine

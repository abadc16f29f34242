// Registry of component types: each type registers, beside its definition, its fields (name, type,
// member) and the operations callable by name (no argument, or one int, float, bool or text). The scene
// loader fills fields through it, listener lists and delayed calls call operations through it, and the
// automation driver reads fields and calls operations through it.
//
//   STYLEDUEL_COMPONENT(Spinner) {
//       t.Field("speed", &Spinner::speed);
//       t.Method("Spin", &Spinner::Spin);
//   }
// and the folder's list (component_types.cpp) names it: STYLEDUEL_REGISTER(Spinner);
// Plain records used as field types describe their fields with an ADL-found free function:
//   void Describe(engine::RecordBuilder<SplashProperties>& r) { r.Field("waitTime", &SplashProperties::waitTime); }
// Enums used as field types name their values (0, 1, 2 ... in order) with an ADL-found free function:
//   constexpr auto EnumNames(Scenes) { return std::array<std::string_view, 9>{...}; }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/arg.h"
#include "engine/field_codec.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::string type;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Whether the type has its own Update / AfterUpdate: the frame loop calls only those that do.
    bool updates = true;
    bool afterUpdates = true;
    // Whether it has its own OnDisabled or OnDestroy: tearing down a screen calls only those that do.
    bool tearsDown = true;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

class Registry {
public:
    // Registers a type; a name already taken stops the program at once with a message (at start-up, where
    // every type registers).
    static TypeInfo& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const std::vector<std::unique_ptr<TypeInfo>>& All();

    // Calls an operation by name; false when the type has no such operation or the argument kind is wrong.
    static bool Call(Component& component, std::string_view method, const Arg& arg, std::string* error = nullptr);
};

// Writes a registered field of a component as scene data would (references resolved relative to its
// object), then tells the component (OnFieldsWritten). Problems go to `context`.
void WriteField(Component& component, const FieldInfo& field, const nlohmann::json& value, LoadContext& context);

// Converts a JSON value to an operation argument of the wanted kind; false when it cannot.
bool ArgFromJson(const nlohmann::json& value, ArgKind kind, Arg& out);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), Codec<M>::TypeName(),
            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                Codec<M>::Read(static_cast<T&>(c).*member, j, ctx);
            },
            [member](const Component& c) { return Codec<M>::Write(static_cast<const T&>(c).*member); }});
        return *this;
    }
    // A field reached through a holder record, e.g. Field("splashProps", &T::splashProps) covers the
    // whole record; this is for a value that is not a plain member (computed or with side effects).
    template <class M>
    TypeBuilder& Property(std::string name, M (T::*getter)() const, void (T::*setter)(M)) {
        info_.fields.push_back(FieldInfo{
            std::move(name), Codec<std::decay_t<M>>::TypeName(),
            [getter, setter](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                auto& t = static_cast<T&>(c);
                std::decay_t<M> value = (t.*getter)();
                Codec<std::decay_t<M>>::Read(value, j, ctx);
                (t.*setter)(value);
            },
            [getter](const Component& c) {
                return Codec<std::decay_t<M>>::Write((static_cast<const T&>(c).*getter)());
            }});
        return *this;
    }

    template <class R, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)()) {
        info_.methods.push_back({std::move(name), ArgKind::None,
                                 [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class R, class C, class P>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)(P)) {
        using V = std::decay_t<P>;
        info_.methods.push_back({std::move(name), KindOf<V>(), [fn](Component& c, const Arg& a) {
                                     if constexpr (std::is_enum_v<V>)
                                         (static_cast<T&>(c).*fn)(static_cast<V>(std::get<int>(a)));
                                     else
                                         (static_cast<T&>(c).*fn)(std::get<ArgType<V>>(a));
                                 }});
        return *this;
    }

private:
    template <class V>
    using ArgType = std::conditional_t<std::is_same_v<V, bool>, bool,
                    std::conditional_t<std::is_integral_v<V>, int,
                    std::conditional_t<std::is_floating_point_v<V>, float, std::string>>>;
    template <class V>
    static constexpr ArgKind KindOf() {
        if constexpr (std::is_same_v<V, bool>) return ArgKind::Bool;
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return ArgKind::Int;
        else if constexpr (std::is_floating_point_v<V>) return ArgKind::Float;
        else return ArgKind::String;
    }
    TypeInfo& info_;
};

template <class T>
struct ComponentRegistrar {
    template <class Fn>
    ComponentRegistrar(const char* name, Fn describe) {
        TypeInfo& info = Registry::Add(name, typeid(T), [] { return std::make_unique<T>(); });
        // &T::Update names Component's own when no class on the way overrides it.
        info.updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        info.afterUpdates = !std::is_same_v<decltype(&T::AfterUpdate), void (Component::*)()>;
        info.tearsDown = !std::is_same_v<decltype(&T::OnDisabled), void (Component::*)()> ||
                         !std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>;
        TypeBuilder<T> builder(info);
        describe(builder);
    }
};

}  // namespace engine

// Defines how a component type registers under its own name; the body that follows receives `t`, a
// TypeBuilder<T>. The type is registered when its folder's list (component_types.cpp beside it) runs at
// start-up, so no link can leave a type out without a word.
#define STYLEDUEL_COMPONENT(T)                                                                     \
    static void StyleduelDescribe_##T(::engine::TypeBuilder<T>& t);                                \
    void StyleduelRegister_##T() { ::engine::ComponentRegistrar<T>{#T, StyleduelDescribe_##T}; }    \
    static void StyleduelDescribe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& t)

// One entry of a folder's list: registers T, whose STYLEDUEL_COMPONENT stands in the same namespace.
#define STYLEDUEL_REGISTER(T)             \
    do {                                  \
        void StyleduelRegister_##T();     \
        StyleduelRegister_##T();          \
    } while (false)

// For component types that tests and benchmarks define for themselves: registered as the program starts.
#define STYLEDUEL_TEST_COMPONENT(T)                                                                   \
    void StyleduelRegister_##T();                                                                     \
    [[maybe_unused]] static const bool styleduelRegistered_##T = (StyleduelRegister_##T(), true);     \
    STYLEDUEL_COMPONENT(T)

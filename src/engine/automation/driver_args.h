// Reading a driver command's members: each helper throws CommandError naming the member and what it
// should be, so every command checks its input the same way and answers with a clear reason.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
class Component;
struct FieldInfo;
}  // namespace engine

namespace automation {

std::string StringArg(const nlohmann::json& command, std::string_view key);
// A whole number; `fallback` when the member is absent.
long long IntArg(const nlohmann::json& command, std::string_view key);
long long IntArg(const nlohmann::json& command, std::string_view key, long long fallback);
double NumberArg(const nlohmann::json& command, std::string_view key);
// The member's value; CommandError when it is absent.
const nlohmann::json& ValueArg(const nlohmann::json& command, std::string_view key);

// The object at the path in member `key` (names from a root joined by '/'; persistent objects too).
engine::SceneObject& ObjectArg(const nlohmann::json& command, std::string_view key = "path");
// The component of the type named in member `key` on the object.
engine::Component& ComponentArg(const engine::SceneObject& object, const nlohmann::json& command,
                                std::string_view key = "component");
// The registered field named in member `key` of the component's type.
const engine::FieldInfo& FieldArg(const engine::Component& component, const nlohmann::json& command,
                                  std::string_view key = "field");

}  // namespace automation

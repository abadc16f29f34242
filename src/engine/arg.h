// The one argument an operation called by name may take: none, an int, a float, a bool or a text.
#pragma once

#include <string>
#include <variant>

namespace engine {

using Arg = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { None, Int, Float, Bool, String };

std::string ArgToString(const Arg& arg);

}  // namespace engine

// Tween settings arrive as value names from scene data (an ease "easeOutBack", a loop mode "pingPong").
// A name the facility does not know falls back to a plain value and is logged once per name, so a typo
// in a scene shows in the log without flooding it every time the tween restarts.
#pragma once

#include <string_view>

namespace engine {

void LogUnknownNameOnce(std::string_view what, std::string_view name, std::string_view fallback);

template <class E>
E ValueByName(std::string_view name, std::string_view what, E fallback) {
    const auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    LogUnknownNameOnce(what, name, names[static_cast<std::size_t>(fallback)]);
    return fallback;
}

}  // namespace engine

// The scene name of an enum value (the text the scene data uses), for handing settings to the tweening
// facility by name.
#pragma once

#include <cstddef>
#include <string_view>

namespace anim {

template <class E>
std::string_view ValueName(E value) {
    const auto names = EnumNames(E{});
    const auto i = static_cast<std::size_t>(value);
    return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace anim

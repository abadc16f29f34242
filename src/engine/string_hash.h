// Hashing for maps keyed by std::string that are searched with a string_view (no string built per lookup).
#pragma once

#include <functional>
#include <string_view>

namespace engine {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine

// Parses JSON text from outside the program (files players can edit or damage) with a nesting limit, so
// hostile input is rejected with a reason instead of exhausting the stack or memory.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace storage {

struct ParsedJson {
    std::optional<nlohmann::ordered_json> value;
    std::string problem;  // why there is no value
};

// Objects and arrays may nest at most `maxDepth` levels deep.
ParsedJson ParseBoundedJson(std::string_view text, int maxDepth);

}  // namespace storage

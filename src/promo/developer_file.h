// Reads a developer file of the offline promotion panel: an XML document whose last top-level node is
// the root element and whose every child element is one game, with the text of its "name", "bundleid"
// and "appid" elements (the element names of the root and of the games are free).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

struct DeveloperGame {
    std::string name, bundleId, appId;
};

inline constexpr std::size_t kDeveloperFileMaxBytes = 256 * 1024;
inline constexpr std::size_t kDeveloperFileMaxGames = 100;

struct DeveloperFile {
    std::vector<DeveloperGame> games;  // in file order; games lacking an element are left out
    std::string problem;               // why nothing or not everything could be read ("" when all was)
};

DeveloperFile ReadDeveloperFile(std::string_view text);

}  // namespace promo

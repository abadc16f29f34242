// Finds the game's files by their path relative to the asset roots: baked art and sounds first, then the
// source assets folder. Scenes, catalogues, sprites, sounds and fonts are all named this way.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Roots are searched in order; the first that holds the file wins.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Refuses absolute paths and any ".." step, so a name from scene data or a feed can never leave the roots.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    // The whole file, if it holds at most `maxBytes`: the size is checked before reading and again while
    // reading (a file that grows), so a huge file costs no memory. Why there is no text goes to `problem`.
    static std::optional<std::string> ReadText(std::string_view relative, std::size_t maxBytes,
                                               std::string* problem = nullptr);
    // The default roots of this build (baked output dir and source assets dir), overridable by --assets.
    static std::vector<std::filesystem::path> DefaultRoots();
};

}  // namespace engine

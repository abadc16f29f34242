// Every component type defined under src/ is in its folder's list: a type missing from the lists would be
// unknown to every scene that names it, and no link would say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/registry.h"

namespace {

TEST(ComponentTypes, EveryTypeDefinedInTheSourceTreeIsRegistered) {
    const auto src = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "src";
    const std::regex definition(R"(^STYLEDUEL_COMPONENT\((\w+)\))");
    int types = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, definition)) continue;
            ++types;
            EXPECT_NE(engine::Registry::Find(match[1].str()), nullptr)
                << match[1] << " (" << entry.path().lexically_relative(src).string()
                << ") is not in its folder's component_types.cpp";
        }
    }
    EXPECT_GT(types, 0);
}

}  // namespace

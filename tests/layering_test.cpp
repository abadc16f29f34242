// The engine, the backends and the stand-ins know nothing of the game: no file under src/engine,
// src/backend or src/standins includes a header of the game's areas or of the executable. (The build lets any file include any other; this test is what refuses it.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

class Layering : public ::testing::TestWithParam<const char*> {};

TEST_P(Layering, NoFileIncludesGameCode) {
    const auto src = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "src";
    const auto platform = src / GetParam();
    ASSERT_TRUE(std::filesystem::is_directory(platform)) << platform;
    const std::regex gameInclude(R"(^\s*#\s*include\s*["<](core|flow|styles|catalogue|ads|promo|anim|levels|app)/)");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            EXPECT_FALSE(std::regex_search(line, gameInclude))
                << entry.path().lexically_relative(platform.parent_path()).string() << ":" << number << ": " << line;
    }
    EXPECT_GT(files, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Layering, ::testing::Values("engine", "backend", "standins"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

// The engine layer knows nothing of the game: no file under src/platform includes a header of the game's
// areas or of the executable. (The build lets any file include any other; this test is what refuses it.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(Layering, NoEngineFileIncludesGameCode) {
    const auto platform = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "src" / "platform";
    ASSERT_TRUE(std::filesystem::is_directory(platform)) << platform;
    const std::regex gameInclude(R"(^\s*#\s*include\s*["<](core|flow|styles|ads|promo|anim|levels|app)/)");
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

}  // namespace

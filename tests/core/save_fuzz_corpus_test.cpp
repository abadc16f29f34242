// Replays the save loader's fuzz corpus (seeds and every input that once broke it) in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/save_text_check.h"
#include "support/temp_data_folder.h"

namespace {

TEST(SaveFuzzCorpus, EveryInputIsHandled) {
    const auto corpus = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "tests/fuzz/corpus/save_text";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    engine::SetLogEcho(false);
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        CheckSaveTextInput(ReadFile(entry.path()));
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace

/*
 * Feeds each file of a named corpus folder, found next to the assets folder, to the given check,
 * and fails if the folder is missing or empty.
 */
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "support/temp_data_folder.h"

void ReplayFuzzCorpus(const char* name, const std::function<void(std::string_view)>& check) {
    const auto corpus = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "tests/fuzz/corpus" / name;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    engine::SetLogEcho(false);
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        // Adds the file's name to any failure reported inside the check.
        SCOPED_TRACE(entry.path().filename().string());
        check(ReadFile(entry.path()));
        any = true;
    }
    EXPECT_TRUE(any) << "an empty corpus checks nothing";
}

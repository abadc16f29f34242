// Replays the fuzz corpora of the promotion feed reader and the developer file reader (seeds and every
// input that once broke them) in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fuzz/developer_file_check.h"
#include "fuzz/feed_text_check.h"
#include "support/temp_data_folder.h"

namespace {

void Replay(const char* name, const std::function<void(std::string_view)>& check) {
    const auto corpus = std::filesystem::path(STYLEDUEL_ASSETS_DIR).parent_path() / "tests/fuzz/corpus" / name;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    engine::SetLogEcho(false);
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        check(ReadFile(entry.path()));
        any = true;
    }
    EXPECT_TRUE(any) << "an empty corpus checks nothing";
}

TEST(PromoFuzzCorpus, EveryFeedInputIsHandled) { Replay("feed_text", CheckFeedTextInput); }
TEST(PromoFuzzCorpus, EveryDeveloperFileInputIsHandled) { Replay("developer_file", CheckDeveloperFileInput); }

}  // namespace

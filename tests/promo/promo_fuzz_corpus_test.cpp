// Replays the fuzz corpora of the promotion feed reader and the developer file reader (seeds and every
// input that once broke them) in the normal test run.
#include <gtest/gtest.h>

#include "fuzz/developer_file_check.h"
#include "fuzz/feed_text_check.h"
#include "support/fuzz_corpus.h"

namespace {

TEST(PromoFuzzCorpus, EveryFeedInputIsHandled) { ReplayFuzzCorpus("feed_text", CheckFeedTextInput); }
TEST(PromoFuzzCorpus, EveryDeveloperFileInputIsHandled) { ReplayFuzzCorpus("developer_file", CheckDeveloperFileInput); }

}  // namespace

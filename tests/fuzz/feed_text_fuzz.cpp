// libFuzzer entry point for the promotion feed reader: feeds arbitrary bytes to ApplyFeedText.
#include <cstddef>
#include <cstdint>

#include "fuzz/feed_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    CheckFeedTextInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

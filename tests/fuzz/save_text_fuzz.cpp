// libFuzzer entry point for the save loader: feeds arbitrary bytes to the save text reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/save_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    CheckSaveTextInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

// libFuzzer entry point: feeds arbitrary bytes to the check in store_account_check.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/store_account_check.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    CheckStoreAccountInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

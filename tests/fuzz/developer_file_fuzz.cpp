// libFuzzer entry point for the developer file reader: feeds arbitrary bytes to ReadDeveloperFile.
#include <cstddef>
#include <cstdint>

#include "fuzz/developer_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDeveloperFileInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

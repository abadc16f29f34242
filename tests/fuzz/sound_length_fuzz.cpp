// libFuzzer entry point: feeds arbitrary bytes to the check in sound_length_check.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/sound_length_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckSoundLengthInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

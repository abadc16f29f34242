// libFuzzer entry point: feeds arbitrary bytes to the check in driver_line_check.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/component_types.h"
#include "fuzz/driver_line_check.h"

// The scenes name component types: register them as the game does before its first scene.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    app::RegisterComponentTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    CheckDriverInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

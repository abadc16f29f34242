// The launch settings, held for the whole process.
#include "engine/launch/launch_settings.h"

namespace launch {
namespace {
Settings& Current() {
    static Settings settings;
    return settings;
}
}  // namespace

const Settings& Get() { return Current(); }
void Set(Settings settings) { Current() = std::move(settings); }

}  // namespace launch

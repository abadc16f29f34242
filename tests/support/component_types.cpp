// Tests and benchmarks build scenes from the game's files: every component type is registered as the
// program starts, as the game does before its first scene.
#include "app/component_types.h"

namespace {
[[maybe_unused]] const bool registered = (app::RegisterComponentTypes(), true);
}  // namespace

// Every component type of the game and its engine, registered once before the first scene loads. Each
// folder keeps its own list (component_types.cpp beside its types); this calls them all.
#pragma once

namespace app {

void RegisterComponentTypes();

}  // namespace app

// The engine's own component types (widgets, sound, camera, materials, particles, physics), registered by
// the program at start-up before any scene loads.
#pragma once

namespace engine {

void RegisterEngineComponentTypes();

}  // namespace engine

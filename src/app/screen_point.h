// Where an object stands on the output, for the driver: the centre of a UI object's rect, or of a level
// object seen through the main 2D camera, in output pixels.
#pragma once

#include <optional>

#include "engine/math.h"

namespace engine {
class SceneObject;
}

namespace app {

// None when the object is hidden, or has no rect and no 2D camera shows it.
std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject& object);

}  // namespace app

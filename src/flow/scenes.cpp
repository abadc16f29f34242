/*
 * Opens scenes by name; a value outside the nine names, such as 9 or -1, gives an empty name.
 */
#include "flow/scenes.h"

#include "engine/scene_manager.h"

namespace flow {

std::string_view SceneName(Scenes scene) {
    const auto names = EnumNames(scene);
    const auto index = static_cast<std::size_t>(scene);
    return index < names.size() ? names[index] : std::string_view();
}

void LoadScene(Scenes scene) { engine::SceneManager::LoadScene(SceneName(scene)); }

}  // namespace flow

// Textures follow the scene on screen: at every scene switch, the art the new scene's file names stays
// loaded (so pictures both scenes show are never decoded twice) and whatever only the old scene held is
// freed before the new scene draws, so memory does not pile up over a session.
#include <nlohmann/json.hpp>

#include "platform/engine/scene_manager.h"
#include "platform/render/texture_cache.h"
#include "platform/services.h"

namespace engine {
namespace {

void KeepNamed(const nlohmann::json& value, TextureCache& cache) {
    if (value.is_string()) cache.Keep(value.get_ref<const std::string&>());
    else if (value.is_structured())
        for (const auto& item : value) KeepNamed(item, cache);
}

const bool registered = [] {
    SceneManager::AddSwitchListener([](const nlohmann::json& scene) {
        TextureCache* cache = Services::Get().textures;
        if (!cache) return;
        cache->BeginScene();
        KeepNamed(scene, *cache);
        cache->ReleaseUnused();
    });
    return true;
}();

}  // namespace
}  // namespace engine

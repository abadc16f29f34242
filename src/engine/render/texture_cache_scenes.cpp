// Textures follow the scene on screen: at every scene switch, the art the new scene's file names stays
// loaded (so pictures both scenes show are never decoded twice) and whatever only the old scene held is
// freed before the new scene draws, so memory does not pile up over a session.
#include <nlohmann/json.hpp>

#include "engine/render/picture_prefetch.h"
#include "engine/render/texture_cache.h"
#include "engine/scene_manager.h"
#include "engine/services.h"

namespace engine {
namespace {

const bool registered = [] {
    SceneManager::AddSwitchListener([](const nlohmann::json& scene) {
        TextureCache* cache = Services::Get().textures;
        if (!cache) return;
        cache->BeginScene();
        for (const std::string& path : NamedPictures(scene)) cache->Keep(path);
        cache->ReleaseUnused();
    });
    return true;
}();

}  // namespace
}  // namespace engine

// Textures follow the scene on screen: at every scene switch, the art the new scene's file names stays
// loaded (so pictures both scenes show are never decoded twice) and whatever only the old scene held is
// freed before the new scene draws, so memory does not pile up over a session. The blocks the backend
// kept for the old scene's draws go back too.
#include <nlohmann/json.hpp>

#include "backend/memory.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/texture_cache.h"
#include "engine/scene_manager.h"
#include "engine/services.h"

namespace engine {
namespace {

const bool registered = [] {
    SceneManager::AddSwitchListener([](const nlohmann::json& scene) {
        if (TextureCache* cache = Services::Get().textures) {
            cache->BeginScene();
            for (const std::string& path : NamedPictures(scene)) cache->Keep(path);
            cache->ReleaseUnused();
        }
        backend::ReleaseKeptMemory();
    });
    return true;
}();

}  // namespace
}  // namespace engine

// Textures follow the scene on screen: at every scene switch, the art the new scene's file names stays
// loaded (so pictures both scenes show are never decoded twice) and whatever only the old scene held is
// freed before the new scene draws, so memory does not pile up over a session. The blocks the backend kept
// for the old scene's draws go back too. A screen so large that its objects are freed over the frames after
// the switch (world.h) lets go of its art when the last of them goes.
#include <nlohmann/json.hpp>

#include "backend/memory.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/texture_cache.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/world.h"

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
    World::AddFreedListener([] {
        if (TextureCache* cache = Services::Get().textures) cache->ReleaseUnused();
    });
    return true;
}();

}  // namespace
}  // namespace engine

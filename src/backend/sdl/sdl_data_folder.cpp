// The desktop's data folder: SDL's per-user folder, on the disk, where a flushed write is already kept.
#include <SDL.h>

#include "backend/data_folder.h"

namespace backend {

std::filesystem::path PlatformDataFolder(const std::string& organisation, const std::string& app, std::string& error) {
    char* raw = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (!raw) {
        error = SDL_GetError();
        return {};
    }
    std::filesystem::path folder(raw);
    SDL_free(raw);
    return folder;
}

void FileChanged(const std::filesystem::path&) {}

}  // namespace backend

/*
 * Keeps one process-wide record of the app's names and its data folder. The folder comes from
 * SetDataFolder, or else from the first DataFolder call, which asks the platform and caches the
 * answer. The names must be set before that first call, as later ones no longer change the path.
 */
#include "engine/storage/data_folder.h"


#include <optional>
#include <system_error>

#include "backend/data_folder.h"
#include "engine/log.h"

namespace storage {
namespace {
struct FolderState {
    std::string organisation;
    std::string app;
    std::optional<std::filesystem::path> folder;
    bool chosen = false;
};
FolderState& State() {
    static FolderState state;
    return state;
}

std::filesystem::path PlatformFolder(const FolderState& state) {
    if (state.app.empty()) {
        engine::Log("Data folder asked for before the app named itself; using the working directory");
        return std::filesystem::current_path();
    }
    std::string error;
    std::filesystem::path folder = backend::PlatformDataFolder(state.organisation, state.app, error);
    if (folder.empty()) {
        engine::Log("No per-user data folder (" + error + "); using the working directory");
        return std::filesystem::current_path();
    }
    return folder;
}
}  // namespace

void SetAppIdentity(std::string organisation, std::string app) {
    State().organisation = std::move(organisation);
    State().app = std::move(app);
}

// A failed creation is only logged: the folder is still taken and counts as chosen.
void SetDataFolder(std::filesystem::path folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log("Cannot create data folder " + folder.string() + ": " + ec.message());
    State().folder = std::move(folder);
    State().chosen = true;
}

bool DataFolderWasChosen() { return State().chosen; }

// The reference is to the shared state, so a later SetDataFolder changes the path it shows; copy
// it to keep the old one.
const std::filesystem::path& DataFolder() {
    auto& state = State();
    if (!state.folder) state.folder = PlatformFolder(state);
    return *state.folder;
}

}  // namespace storage

// The game's persistent data folder (save file, preferences). By default it is the per-user folder the
// platform gives an app of the name set by SetAppIdentity; --data-dir and tests point it elsewhere.
#pragma once

#include <filesystem>
#include <string>

namespace storage {

// The organisation and app names that pick the per-user folder; the executable sets them once at start.
void SetAppIdentity(std::string organisation, std::string app);
// Uses `folder` from now on instead of the per-user folder (created if missing).
void SetDataFolder(std::filesystem::path folder);
// Whether the folder in use was chosen with SetDataFolder (--data-dir, tests) rather than the platform's.
bool DataFolderWasChosen();
// The folder in use; on first use without SetDataFolder it asks the platform for the per-user folder.
const std::filesystem::path& DataFolder();

}  // namespace storage

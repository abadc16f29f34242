// Where the game's persistent files live on this platform, and keeping them there. The engine's file
// operations (atomic writes through a temporary, damaged files set aside) run on the data folder as plain
// files; on the desktop they are the disk's, in the browser a folder in memory that the backend mirrors
// into the browser's IndexedDB (the page counts what it does not hold yet).
#pragma once

#include <filesystem>
#include <string>

namespace backend {

// The platform's per-user folder for the app; empty, with the reason in `error`, when there is none.
std::filesystem::path PlatformDataFolder(const std::string& organisation, const std::string& app, std::string& error);

// Called after a file was created, replaced, renamed or removed: the backend makes the platform's copy
// follow (nothing to do on the desktop, where the write was flushed to the disk before it returned).
void FileChanged(const std::filesystem::path& file);

}  // namespace backend

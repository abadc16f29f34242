// The browser's data folder: /data in the in-memory file system, loaded from IndexedDB before the game
// starts and written back as the game changes it: one transaction at a time, in the game's order, each
// holding whole files (or their removal), so the database holds the folder as it stood after one of the
// game's writes, never a later one without the earlier ones (styleduel_web.js, storeChanges).
#include "backend/data_folder.h"
#include "backend/web/web_calls.h"

namespace backend {

std::filesystem::path PlatformDataFolder(const std::string&, const std::string&, std::string&) { return "/data"; }

void FileChanged(const std::filesystem::path& file) { sdweb_store_file(file.string().c_str()); }

}  // namespace backend

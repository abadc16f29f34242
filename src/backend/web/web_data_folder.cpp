// The browser's data folder: /data in the in-memory file system, loaded from IndexedDB before the game
// starts and written back file by file as the game changes it. Each change is one IndexedDB transaction
// holding the file's whole new content (or its removal), so the database has the old file or the new one,
// never a mix; the page counts a save held once its transaction completed.
#include "backend/data_folder.h"
#include "backend/web/web_calls.h"

namespace backend {

std::filesystem::path PlatformDataFolder(const std::string&, const std::string&, std::string&) { return "/data"; }

void FileChanged(const std::filesystem::path& file) { sdweb_store_file(file.string().c_str()); }

std::size_t ChangesNotYetHeld() { return static_cast<std::size_t>(sdweb_store_pending()); }

}  // namespace backend

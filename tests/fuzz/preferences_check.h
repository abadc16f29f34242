// The property the preference store must keep for any file content: opening it loads what it can (or moves
// the file aside), a save writes a file that opens to the same values, and saving that again writes the
// same text. Shared by the fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "fuzz/scratch_folder.h"

inline const std::filesystem::path& PreferencesCheckFolder() {
    static const ScratchFolder folder("prefs-fuzz");
    return folder.path();
}

inline std::string PreferencesCheckRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void CheckPreferencesInput(std::string_view bytes) {
    const auto& folder = PreferencesCheckFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry, ec);
    const auto file = folder / "Preferences.json";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    engine::ClearLog();
    storage::PreferenceStore first(file);
    if (!first.Save()) std::abort();
    const std::string written = PreferencesCheckRead(file);
    storage::PreferenceStore second(file);
    if (!second.Save() || PreferencesCheckRead(file) != written) std::abort();
}

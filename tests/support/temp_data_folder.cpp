/*
 * Gives a test its own data folder and clears the state held in memory, with helpers to read files
 * and the debug log. The save record and the log are shared by the whole process, so constructing
 * a second folder resets them for the first as well.
 */
#include "support/temp_data_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/save_data.h"
#include "engine/log.h"
#include "engine/storage/data_folder.h"

TempDataFolder::TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    path_ = pattern;
    storage::SetDataFolder(path_);
    core::SaveData::Instance() = core::SaveData();
    engine::SetLogEcho(false);
    engine::ClearLog();
}

TempDataFolder::~TempDataFolder() {
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing file inserts nothing, so it reads as an empty string, just like an empty file.
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool LogHasLineStartingWith(std::string_view prefix) {
    for (const auto& line : engine::LogLines())
        if (line.starts_with(prefix)) return true;
    return false;
}

std::size_t LogLinesContaining(std::string_view part) {
    std::size_t n = 0;
    // Adds 1 per matching line, however often the part occurs in it.
    for (const auto& line : engine::LogLines()) n += line.find(part) != std::string::npos;
    return n;
}

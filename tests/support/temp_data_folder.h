// A fresh, empty data folder for one test: the storage layer points at it, the held save record starts
// from the defaults and the debug log starts empty. Everything is removed again afterwards.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Whole-file helpers for checking what the game wrote.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view text);
// True when some debug log line starts with `prefix`.
bool LogHasLineStartingWith(std::string_view prefix);
// How many debug log lines hold `part` anywhere.
std::size_t LogLinesContaining(std::string_view part);

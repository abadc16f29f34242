// A small key-value store of player preferences (int, float and string values) kept in one JSON file in the
// data folder. Changes stay in memory until Save(), which writes the file atomically; a store opened later
// on the same file, in this process or the next, sees what was saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace storage {

class PreferenceStore {
public:
    // Reads `file` if it exists. A file that cannot be used is moved aside (and logged); the store starts empty.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    // A key that is missing or holds another kind of value gives `fallback`.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file; logs and returns false when the write fails (the values stay held).
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

// The game's store: "Preferences.json" in the current data folder, reopened when the data folder changes.
PreferenceStore& Preferences();
// Forgets the held store, so the next Preferences() reads the file again as a new start of the game does.
void ReopenPreferences();

}  // namespace storage

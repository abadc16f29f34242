// The save file store: keeps the held SaveData in "SavedGame.json" in the data folder and stamps every save
// with a SHA-256 hash of the record's main content. None of the operations reports a result; failures go
// to the log and the held record always stays complete and usable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

class Tarn_SaveLoad {
public:
    Tarn_SaveLoad() = delete;

    // Stamps the held record's hash and writes the whole record. The file is replaced atomically; if the
    // write fails the previous file stays as it was, the record stays as it is in memory and the next
    // save tries again.
    static void SaveProgress();
    // Fills the held record from the file, or starts a new game (default record, saved at once) when there
    // is no file. A file that cannot be read or is not a save record is kept beside it as a damaged copy
    // and the new game starts.
    static void LoadProgress();
    // Deletes the file if it exists; the held record is not touched.
    static void DeleteProgress();
    // SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string HashGenerator(std::string_view saveContent);

    // "SavedGame.json" in the data folder.
    static std::filesystem::path FilePath();
};

// While one is alive, saves of the held record are held back and written as one when the last one ends,
// so changes made together (a purchase's unlock and its mark as granted) reach the file together or not
// at all.
class SaveAsOne {
public:
    SaveAsOne();
    ~SaveAsOne();
    SaveAsOne(const SaveAsOne&) = delete;
    SaveAsOne& operator=(const SaveAsOne&) = delete;
};
}  // namespace core

#include "core/save_load.h"

#include "backend/sha256.h"
#include "core/payment_note.h"
#include "core/save_codec.h"
#include "core/save_data.h"
#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"

namespace core {

namespace {
// A real save is a few kilobytes; a file far beyond that is not one, and reading it whole could exhaust memory.
constexpr std::size_t kMaxSaveBytes = 16 * 1024 * 1024;

void StartNewGame(const std::filesystem::path& path) {
    SaveData::Instance() = SaveData();
    engine::Log("New Game Creation Successful --> " + path.string());
    Tarn_SaveLoad::SaveProgress();
}

// Nothing the player had is destroyed: the unusable file is kept under a damaged-copy name.
void SetAsideDamaged(const std::filesystem::path& path, const std::string& reason) {
    std::string error;
    if (auto copy = storage::MoveAsideAsDamaged(path, error))
        engine::Log("Game Load Failed --> " + path.string() + " (" + reason + "); kept as " + copy->string());
    else
        engine::Log("Game Load Failed --> " + path.string() + " (" + reason + "); could not keep a copy (" + error +
                    "), the next save replaces it");
}

// A file that loaded with members that could not be read would lose them to the next save: the file as it
// was is kept beside it first, under a damaged-copy name.
void KeepCopyOfPartialFile(const std::filesystem::path& path, std::string_view text, int unread) {
    const std::string what = std::to_string(unread) + (unread == 1 ? " member" : " members") + " could not be read";
    std::string error;
    if (auto copy = storage::CopyAsideAsDamaged(path, text, error))
        engine::Log("Game Load Partial --> " + path.string() + " (" + what + "); the file as it was is kept as " +
                    copy->string());
    else
        engine::Log("Game Load Partial --> " + path.string() + " (" + what + "); could not keep a copy (" + error + ")");
}

struct HeldSaves {
    int scopes = 0;
    bool pending = false;
};
HeldSaves& Held() {
    static HeldSaves held;
    return held;
}
}  // namespace

std::filesystem::path Tarn_SaveLoad::FilePath() { return storage::DataFolder() / "SavedGame.json"; }

SaveAsOne::SaveAsOne() { ++Held().scopes; }

SaveAsOne::~SaveAsOne() {
    if (--Held().scopes > 0 || !Held().pending) return;
    Held().pending = false;
    Tarn_SaveLoad::SaveProgress();
}

void Tarn_SaveLoad::SaveProgress() {
    if (Held().scopes > 0) {
        Held().pending = true;
        return;
    }
    SaveData& held = SaveData::Instance();
    // The hash covers the eight fields the copy takes over; every other field holds its default in the copy.
    const SaveData hashCopy(held.RemoveAds, held.Coins, held.Players, held.commonItems, held.fashionStyleItems,
                            held.indianStyleItems, held.redCarpetStyleItems, held.purchasedEverything);
    held.hashOfSaveData = HashGenerator(WriteSaveText(hashCopy));
    const auto path = FilePath();
    if (auto failure = storage::WriteTextFile(path, WriteSaveText(held))) {
        engine::Log("Game Save Failed --> " + path.string() + " (" + *failure + "); " +
                    (storage::FileExists(path) ? "the previous file is kept" : "there is no previous file"));
        return;
    }
    payment_note::Settle();
}

void Tarn_SaveLoad::LoadProgress() {
    const auto path = FilePath();
    if (!storage::FileExists(path)) return StartNewGame(path);
    auto read = storage::ReadTextFile(path, kMaxSaveBytes);
    std::string problem;
    int unread = 0;
    if (read.failure) {
        problem = *read.failure;
    } else if (ReadSaveText(read.text, SaveData::Instance(), problem, &unread)) {
        engine::Log("Game Load Successful --> " + path.string());
        if (unread > 0) KeepCopyOfPartialFile(path, read.text, unread);
        payment_note::Recover();
        return;
    }
    SetAsideDamaged(path, problem);
    StartNewGame(path);
}

void Tarn_SaveLoad::DeleteProgress() {
    if (auto failure = storage::DeleteFile(FilePath())) engine::Log("Game Delete Failed --> " + *failure);
}

std::string Tarn_SaveLoad::HashGenerator(std::string_view saveContent) {
    const backend::Sha256Digest digest = backend::Sha256(saveContent);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

}  // namespace core

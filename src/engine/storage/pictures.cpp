// Where pictures go and how one is encoded and written without replacing or following anything.
#include "engine/storage/pictures.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "backend/pictures.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"

namespace storage {
namespace {
constexpr int kMaxNamesTried = 10000;

// Earlier versions wrote through ".picture-" and six random characters, with no owner in the name; one
// untouched for a minute belongs to no save in progress.
void RemoveOldTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != 15 || !name.starts_with(".picture-") || !it->is_regular_file(ec)) continue;
        const auto written = it->last_write_time(ec);
        if (!ec && now - written > std::chrono::minutes(1)) std::filesystem::remove(it->path(), ec);
    }
}
}  // namespace

namespace {
// The user's pictures folder, when this run may use it and it exists.
std::optional<std::filesystem::path> UserPictures() {
    std::error_code ec;
    if (DataFolderWasChosen()) return std::nullopt;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
    if (!std::filesystem::is_directory(pictures, ec)) return std::nullopt;
    return pictures;
}
}  // namespace

std::filesystem::path PicturesFolder() { return UserPictures().value_or(DataFolder()); }

std::string PicturesFolderName() { return UserPictures() ? "Pictures" : "the game's data folder"; }

SavedPicture SavePng(const engine::Image& image, std::string_view stem) {
    std::vector<std::uint8_t> png;
    if (auto failure = backend::EncodePng(image, png)) return {{}, failure};
    const auto nameOf = [stem](int n) {
        return std::string(stem) + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
    };
    const std::filesystem::path folder = PicturesFolder();
    RemoveOldTemporaries(folder);
    NewFile written = WriteUnderFreeName(folder, "picture", nameOf, kMaxNamesTried,
                                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    return {std::move(written.path), std::move(written.failure)};
}

}  // namespace storage

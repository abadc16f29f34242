// Where pictures go and how one is encoded and written without replacing or following anything.
#include "engine/storage/pictures.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <system_error>
#include <vector>

#include "backend/data_folder.h"
#include "backend/pictures.h"
#include "engine/storage/data_folder.h"

namespace storage {
namespace {
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The first of stem.png, stem-2.png ... that names nothing yet.
std::filesystem::path FreeName(const std::filesystem::path& folder, std::string_view stem) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate =
            folder / (std::string(stem) + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)) || n >= 10000) return candidate;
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
    const std::filesystem::path folder = PicturesFolder();
    const std::filesystem::path target = FreeName(folder, stem);
    // mkstemp makes a new file of its own (O_CREAT | O_EXCL): nothing already there is opened or followed.
    std::string staging = (folder / ".picture-XXXXXX").string();
    const int fd = ::mkstemp(staging.data());
    if (fd < 0) return {{}, Errno("cannot create a file in " + folder.string())};
    std::optional<std::string> failure;
    if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, png))
        failure = Errno("cannot write " + staging);
    else if (::fsync(fd) != 0)
        failure = Errno("cannot flush " + staging);
    if (::close(fd) != 0 && !failure) failure = Errno("cannot close " + staging);
    if (!failure && std::rename(staging.c_str(), target.c_str()) != 0) failure = Errno("cannot name " + target.string());
    if (!failure) backend::FileChanged(target);
    if (failure) {
        ::unlink(staging.c_str());
        return {{}, failure};
    }
    return {target, std::nullopt};
}

}  // namespace storage

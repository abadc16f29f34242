// Where pictures go and how one is encoded and written without replacing or following anything.
#include "engine/storage/pictures.h"

#include <SDL.h>
#include <SDL_image.h>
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

#include "engine/storage/data_folder.h"

namespace storage {
namespace {
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// An SDL stream that appends what is written to a byte vector (the PNG encoder writes into it).
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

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

std::optional<std::string> EncodePng(const engine::Image& image, std::vector<std::uint8_t>& png) {
    if (image.width <= 0 || image.height <= 0) return "no picture to save";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot make the picture: ") + SDL_GetError();
    SDL_RWops* out = VectorWriter(png);
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) return std::string("cannot encode the PNG: ") + IMG_GetError();
    return std::nullopt;
}

std::filesystem::path PicturesFolder() {
    std::error_code ec;
    if (!DataFolderWasChosen())
        if (const char* home = std::getenv("HOME"); home && *home) {
            std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
            if (std::filesystem::is_directory(pictures, ec)) return pictures;
        }
    return DataFolder();
}

SavedPicture SavePng(const engine::Image& image, std::string_view stem) {
    std::vector<std::uint8_t> png;
    if (auto failure = EncodePng(image, png)) return {{}, failure};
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
    if (failure) {
        ::unlink(staging.c_str());
        return {{}, failure};
    }
    return {target, std::nullopt};
}

}  // namespace storage

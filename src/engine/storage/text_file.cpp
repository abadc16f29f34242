#include "engine/storage/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "backend/data_folder.h"

namespace storage {
namespace {
std::string Describe(const std::filesystem::path& path, const char* what, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the result: close can be the first to report a failed write.
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Temporary files are "<name>.tmp-<process id>-<n>" beside the target. Created only where nothing exists
// (O_EXCL), so a link or a folder left at such a name can neither redirect the write nor block it.
std::string TemporaryPrefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp-"; }

// The process id in a temporary's name, or 0 when the name is not one of this file's temporaries.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc{} || end == name.data() + name.size() || *end != '-' || pid <= 0) return 0;
    return pid;
}

// Removes what a killed process left beside the file: temporaries of processes that no longer run, and the
// fixed-name "<name>.tmp" earlier versions wrote through. Links and files go; folders stay (they block nothing).
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const std::string prefix = TemporaryPrefix(path);
    const std::string legacy = path.filename().string() + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t owner = TemporaryOwner(name, prefix);
        const bool stale = name == legacy || (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH);
        if (stale) ::unlink(it->path().c_str());
    }
}

// Creates a fresh temporary beside `path`; its name goes to `staging`.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& staging) {
    static std::atomic<unsigned> counter{0};
    const std::string prefix = TemporaryPrefix(path) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        staging = path.parent_path() / (prefix + std::to_string(++counter));
        const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself durable; folders that cannot be synced are left as they are.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}
}  // namespace

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

ReadResult ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking: opening a FIFO waits for a writer otherwise; anything but a regular file is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return {{}, Describe(path, "cannot open", errno)};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return {{}, Describe(path, "cannot inspect", errno)};
    if (!S_ISREG(info.st_mode)) return {{}, path.string() + " is not a regular file"};
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return {{}, path.string() + " is " + std::to_string(info.st_size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " a file of this kind may hold"};
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {{}, Describe(path, "cannot read", errno)};
        }
        if (got == 0) break;
        // The file may grow while it is read; the limit holds for what is read, too.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes)
            return {{}, path.string() + " grew past " + std::to_string(maxBytes) + " bytes while being read"};
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return {std::move(text), std::nullopt};
}

namespace {
// A fresh temporary beside `path` (named in `staging`) holding `text`, flushed to the disk and closed.
Failure WriteTemporary(const std::filesystem::path& path, std::string_view text, std::filesystem::path& staging) {
    FileDescriptor file(CreateTemporary(path, staging));
    if (file.get() < 0) {
        Failure failure = Describe(staging, "cannot create", errno);
        staging.clear();  // nothing of ours to remove: the name may be another's
        return failure;
    }
    if (!WriteAll(file.get(), text)) return Describe(staging, "cannot write", errno);
    if (::fsync(file.get()) != 0) return Describe(staging, "cannot flush", errno);
    if (file.Close() != 0) return Describe(staging, "cannot close", errno);
    return std::nullopt;
}
}  // namespace

Failure WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    // The rename would replace whatever stands at the path; only a file (or a link, itself replaced) may go.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return path.string() + " is not a regular file";
    RemoveStaleTemporaries(path);
    std::filesystem::path staging;
    Failure failure = WriteTemporary(path, text, staging);
    if (!failure && std::rename(staging.c_str(), path.c_str()) != 0) failure = Describe(path, "cannot replace", errno);
    if (failure) {
        ::unlink(staging.c_str());
        return failure;
    }
    SyncFolder(path.parent_path());
    backend::FileChanged(path);
    return std::nullopt;
}

namespace {
// Gives `staging` the name `target` unless something already has it (then false with errno EEXIST). A
// file system without such a rename gets a hard link and the temporary's removal, which is as safe; one
// with neither (the browser's, where one game runs at a time) a rename to a name that is free.
bool ClaimName(const std::filesystem::path& staging, const std::filesystem::path& target) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (::link(staging.c_str(), target.c_str()) == 0) {
        ::unlink(staging.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(staging.c_str(), target.c_str()) == 0;
}
}  // namespace

NewFile WriteUnderFreeName(const std::filesystem::path& folder, std::string_view hiddenStem,
                           const std::function<std::string(int)>& nameOf, int tries, std::string_view bytes) {
    const std::filesystem::path hidden = folder / ("." + std::string(hiddenStem));
    RemoveStaleTemporaries(hidden);
    std::filesystem::path staging;
    Failure failure = WriteTemporary(hidden, bytes, staging);
    if (!failure) {
        for (int n = 1; n <= tries; ++n) {
            std::filesystem::path target = folder / nameOf(n);
            if (ClaimName(staging, target)) {
                SyncFolder(folder);
                backend::FileChanged(target);
                return {std::move(target), std::nullopt};
            }
            if (errno != EEXIST) {
                failure = Describe(target, "cannot name", errno);
                break;
            }
        }
        if (!failure) failure = "no free name in " + folder.string() + " (" + std::to_string(tries) + " taken)";
    }
    ::unlink(staging.c_str());
    return {{}, failure};
}

Failure DeleteFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT) return Describe(path, "cannot delete", errno);
        return std::nullopt;
    }
    backend::FileChanged(path);
    return std::nullopt;
}

namespace {
// "<stem>.damaged-<n><extension>" beside the file, with the first n that names nothing yet.
std::optional<std::filesystem::path> FreeDamagedName(const std::filesystem::path& path, std::string& error) {
    const auto folder = path.parent_path();
    const auto stem = path.stem().string();
    const auto extension = path.extension().string();
    for (int n = 1; n < 10000; ++n) {
        auto candidate = folder / (stem + ".damaged-" + std::to_string(n) + extension);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
    error = "too many damaged copies of " + path.string();
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> MoveAsideAsDamaged(const std::filesystem::path& path, std::string& error) {
    auto candidate = FreeDamagedName(path, error);
    if (!candidate) return std::nullopt;
    if (std::rename(path.c_str(), candidate->c_str()) == 0) {
        backend::FileChanged(path);
        backend::FileChanged(*candidate);
        return candidate;
    }
    error = Describe(path, "cannot move aside", errno);
    return std::nullopt;
}

std::optional<std::filesystem::path> CopyAsideAsDamaged(const std::filesystem::path& path, std::string_view text,
                                                        std::string& error) {
    auto candidate = FreeDamagedName(path, error);
    if (!candidate) return std::nullopt;
    if (auto failure = WriteTextFile(*candidate, text)) {
        error = *failure;
        return std::nullopt;
    }
    return candidate;
}

}  // namespace storage

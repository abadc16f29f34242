// Whole-file text operations on the data folder's files. Writes are atomic: the new text goes to a fresh
// file beside the target (a unique name nothing already at it can redirect), is flushed to the disk and then
// renamed over the target, so a crash or a failed write leaves either the old file or the new one, never a
// mix; temporaries a killed process left are removed by the next write. Reads refuse anything but a
// regular file without blocking on it (a FIFO).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Empty when the operation succeeded; otherwise what went wrong, in words for the log.
using Failure = std::optional<std::string>;

struct ReadResult {
    std::string text;
    Failure failure;
};

bool FileExists(const std::filesystem::path& path);
// Reads the whole file; a file larger than `maxBytes` is refused rather than read.
ReadResult ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes);
// Replaces the file's whole content atomically (creating it when missing).
Failure WriteTextFile(const std::filesystem::path& path, std::string_view text);
// Writes `bytes` as a new file under the first of `nameOf(1)`, `nameOf(2)` ... (at most `tries`) that names
// nothing in `folder`. The bytes go to a fresh hidden temporary beside it first ("." + `hiddenStem` +
// ".tmp-<process id>-<n>", whose leftovers from killed processes are removed), and the name is claimed
// in one step that never replaces anything: two processes saving at once each keep their own file.
struct NewFile {
    std::filesystem::path path;  // set when the file was written
    Failure failure;
};
NewFile WriteUnderFreeName(const std::filesystem::path& folder, std::string_view hiddenStem,
                           const std::function<std::string(int)>& nameOf, int tries, std::string_view bytes);
// Deletes the file; a file that is already gone is not a failure.
Failure DeleteFile(const std::filesystem::path& path);
// Renames a file that could not be used to "<stem>.damaged-<n><extension>" beside it, with the first n that
// names no existing file, so earlier damaged copies are never overwritten. Returns the new path.
std::optional<std::filesystem::path> MoveAsideAsDamaged(const std::filesystem::path& path, std::string& error);
// Keeps `text` (the file's content as it was read) under the same kind of name, leaving the file in place.
std::optional<std::filesystem::path> CopyAsideAsDamaged(const std::filesystem::path& path, std::string_view text,
                                                        std::string& error);

}  // namespace storage

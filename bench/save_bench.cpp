// A save beside the least a durable write of the same bytes costs: BM_SaveProgress is the game's save
// (the record encoded, hashed and written atomically to SavedGame.json), BM_DurableWriteBaseline writes
// those bytes to a temporary file, flushes it to the disk, renames it over the target and flushes the
// folder. Interleaved in one run, the save's figure divided by the baseline's is its overhead.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save_codec.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "scratch_folder.h"

namespace {
namespace fs = std::filesystem;

// The data folder of one benchmark.
struct Folder {
    Folder() : path(scratch.path()) { storage::SetDataFolder(path); }
    bench::ScratchFolder scratch;
    fs::path path;
};

void BM_SaveProgress(benchmark::State& state) {
    engine::SetLogEcho(false);
    Folder folder;
    core::SaveData::Instance() = core::SaveData{};
    for (auto _ : state) core::Tarn_SaveLoad::SaveProgress();
    state.counters["bytes"] = static_cast<double>(fs::file_size(core::Tarn_SaveLoad::FilePath()));
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMillisecond);

void BM_DurableWriteBaseline(benchmark::State& state) {
    Folder folder;
    core::SaveData::Instance() = core::SaveData{};
    const std::string text = core::WriteSaveText(core::SaveData::Instance());
    const fs::path target = folder.path / "SavedGame.json", temporary = folder.path / "SavedGame.json.tmp";
    for (auto _ : state) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(fd) != 0)
            return state.SkipWithError("cannot write");
        close(fd);
        rename(temporary.c_str(), target.c_str());
        const int dir = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fsync(dir);
        close(dir);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DurableWriteBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

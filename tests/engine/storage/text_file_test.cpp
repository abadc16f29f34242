// Whole-file operations: atomic replacement that nothing left beside the file can redirect or block,
// refused writes, size limits, reads that never block, and damaged-copy names.
#include "engine/storage/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <future>

#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/temp_data_folder.h"

namespace {

TEST(TextFile, WriteCreatesAndReplacesTheWholeFile) {
    TempDataFolder folder;
    const auto file = folder / "a.txt";
    EXPECT_FALSE(storage::FileExists(file));
    EXPECT_FALSE(storage::WriteTextFile(file, "a much longer first text"));
    EXPECT_FALSE(storage::WriteTextFile(file, "short"));
    auto read = storage::ReadTextFile(file, 1024);
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(read.text, "short");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) entries += entry.exists();
    EXPECT_EQ(entries, 1) << "nothing is left beside the file";
}

TEST(TextFile, AFailedWriteLeavesThePreviousFile) {
    TempDataFolder folder;
    const auto file = folder / "a.txt";
    ASSERT_FALSE(storage::WriteTextFile(file, "old"));
    storage::Failure failure;
    {
        FileSizeLimit full(4);
        failure = storage::WriteTextFile(file, "a new text that does not fit");
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("cannot write"), std::string::npos) << *failure;
    EXPECT_EQ(ReadFile(file), "old");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) entries += entry.exists();
    EXPECT_EQ(entries, 1) << "the half-written temporary is removed";
}

// Whatever a crashed or hostile earlier run left at the old fixed temporary name: the write goes to a fresh
// file of its own, the file becomes a plain file with the new text, and a link's target is never touched.
struct LeftBehind {
    const char* name;
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& victim);
};

class TextFileLeftBehind : public ::testing::TestWithParam<LeftBehind> {};

TEST_P(TextFileLeftBehind, NeitherRedirectsNorBlocksTheWrite) {
    TempDataFolder folder;
    const auto file = folder / "SavedGame.json";
    const auto victim = folder / "elsewhere.txt";
    WriteFile(victim, "not the game's");
    ASSERT_FALSE(storage::WriteTextFile(file, "old"));
    GetParam().make(folder / "SavedGame.json.tmp", victim);
    EXPECT_FALSE(storage::WriteTextFile(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(victim), "not the game's");
}

const LeftBehind kLeftBehind[] = {
    {"LinkToAnotherFile", [](const auto& at, const auto& victim) { std::filesystem::create_symlink(victim, at); }},
    {"DanglingLink", [](const auto& at, const auto&) { std::filesystem::create_symlink("/nonexistent/x", at); }},
    {"Folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }},
    {"HalfWrittenFile", [](const auto& at, const auto&) { WriteFile(at, "{\"Coi"); }},
    {"Fifo", [](const auto& at, const auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
};
INSTANTIATE_TEST_SUITE_P(Table, TextFileLeftBehind, ::testing::ValuesIn(kLeftBehind), support::ByName());

// A process killed mid-write leaves its temporary; the next write removes it, and leaves alone those of a
// process still running (another copy of the game saving at this moment).
TEST(TextFile, TemporariesOfKilledProcessesAreRemovedByTheNextWrite) {
    TempDataFolder folder;
    const auto file = folder / "SavedGame.json";
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const auto stale = folder / ("SavedGame.json.tmp-" + std::to_string(gone) + "-3");
    const auto running = folder / ("SavedGame.json.tmp-" + std::to_string(getppid()) + "-1");
    const auto unrelated = folder / ("Other.json.tmp-" + std::to_string(gone) + "-1");
    WriteFile(stale, "half");
    WriteFile(running, "half");
    WriteFile(unrelated, "half");
    WriteFile(folder / "SavedGame.json.tmp", "half");
    EXPECT_FALSE(storage::WriteTextFile(file, "new"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.json.tmp"));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(unrelated)) << "only this file's temporaries";
}

// A FIFO (or a device) in place of a data file used to block the start forever, waiting for a writer.
TEST(TextFile, ReadRefusesAFifoWithoutBlocking) {
    TempDataFolder folder;
    const auto fifo = folder / "Preferences.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    auto read = std::async(std::launch::async, [&] { return storage::ReadTextFile(fifo, 1024); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the read blocked on the FIFO";
        const int writer = ::open(fifo.c_str(), O_WRONLY);  // lets the blocked read end
        ::close(writer);
    }
    const auto result = read.get();
    ASSERT_TRUE(result.failure);
    EXPECT_NE(result.failure->find("is not a regular file"), std::string::npos) << *result.failure;
}

TEST(TextFile, ReadRefusesMissingOversizedAndNonFiles) {
    TempDataFolder folder;
    WriteFile(folder / "big.txt", std::string(101, 'x'));
    EXPECT_TRUE(storage::ReadTextFile(folder / "big.txt", 100).failure);
    EXPECT_FALSE(storage::ReadTextFile(folder / "big.txt", 101).failure);
    EXPECT_TRUE(storage::ReadTextFile(folder / "missing.txt", 100).failure);
    EXPECT_TRUE(storage::ReadTextFile(folder.path(), 100).failure);
}

TEST(TextFile, DeleteRemovesAndAMissingFileIsNoFailure) {
    TempDataFolder folder;
    WriteFile(folder / "a.txt", "x");
    EXPECT_FALSE(storage::DeleteFile(folder / "a.txt"));
    EXPECT_FALSE(storage::FileExists(folder / "a.txt"));
    EXPECT_FALSE(storage::DeleteFile(folder / "a.txt"));
}

TEST(TextFile, DamagedCopiesTakeTheFirstFreeNumber) {
    TempDataFolder folder;
    WriteFile(folder / "Save.damaged-1.json", "older copy");
    std::string error;
    WriteFile(folder / "Save.json", "bad one");
    auto copy = storage::MoveAsideAsDamaged(folder / "Save.json", error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(*copy, folder / "Save.damaged-2.json");
    EXPECT_EQ(ReadFile(folder / "Save.damaged-1.json"), "older copy");
    EXPECT_EQ(ReadFile(*copy), "bad one");
    EXPECT_FALSE(storage::FileExists(folder / "Save.json"));
}

}  // namespace

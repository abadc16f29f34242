// Whole-file operations: atomic replacement, refused writes, size limits and damaged-copy names.
#include "platform/storage/text_file.h"

#include <gtest/gtest.h>

#include "support/temp_data_folder.h"

namespace {

TEST(TextFile, WriteCreatesAndReplacesTheWholeFile) {
    TempDataFolder folder;
    const auto file = folder / "a.txt";
    EXPECT_FALSE(storage::FileExists(file));
    // The write answers with an optional failure text, so false means that it succeeded.
    EXPECT_FALSE(storage::WriteTextFile(file, "a much longer first text"));
    // The second text is shorter on purpose: written over the first without cutting the file, it
    // would read back as "shorth longer first text".
    EXPECT_FALSE(storage::WriteTextFile(file, "short"));
    auto read = storage::ReadTextFile(file, 1024);
    EXPECT_FALSE(read.failure);
    EXPECT_EQ(read.text, "short");
    EXPECT_FALSE(storage::FileExists(folder / "a.txt.tmp")) << "nothing is left beside the file";
}

TEST(TextFile, AFailedWriteLeavesThePreviousFile) {
    TempDataFolder folder;
    const auto file = folder / "a.txt";
    ASSERT_FALSE(storage::WriteTextFile(file, "old"));
    // A folder holding the temporary name makes the write fail before it gets to a.txt, and the
    // message has to name that path.
    std::filesystem::create_directory(folder / "a.txt.tmp");
    auto failure = storage::WriteTextFile(file, "new");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("a.txt.tmp"), std::string::npos) << *failure;
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(TextFile, ReadRefusesMissingOversizedAndNonFiles) {
    TempDataFolder folder;
    // One file of 101 bytes tests both sides of the limit: 100 refuses it and 101 accepts it, so a
    // file of just the allowed size can still be read.
    WriteFile(folder / "big.txt", std::string(101, 'x'));
    EXPECT_TRUE(storage::ReadTextFile(folder / "big.txt", 100).failure);
    EXPECT_FALSE(storage::ReadTextFile(folder / "big.txt", 101).failure);
    EXPECT_TRUE(storage::ReadTextFile(folder / "missing.txt", 100).failure);
    // The folder exists, so this is refused for not being a file rather than for being missing.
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
    // Number 1 is taken, so the move has to pick 2 and leave the older copy's content alone.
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

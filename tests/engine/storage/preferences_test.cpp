// The preference store: typed values, what saving keeps across a restart, and damaged files.
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "engine/storage/data_folder.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/temp_data_folder.h"

namespace {

// Exercises PreferenceStore directly on a file of its own and through storage::Preferences(), the
// store shared by the process, which keeps Preferences.json in the current data folder. Setters
// change memory only and Save writes the file, so persistence is tested by opening another store
// on the same path or by switching the data folder away and back. A getter gives the caller's
// fallback when the key is missing or holds another kind, without converting: an int 1 read as a
// float yields the fallback.
TEST(Preferences, ValuesAreTypedAndMissingOrMismatchedKeysGiveTheFallback) {
    TempDataFolder folder;
    storage::PreferenceStore prefs(folder / "p.json");
    EXPECT_FALSE(prefs.HasKey("IsFirstTime"));
    EXPECT_EQ(prefs.GetInt("IsFirstTime"), 0);
    EXPECT_EQ(prefs.GetInt("IsFirstTime", 3), 3);
    prefs.SetInt("IsFirstTime", 1);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("name", "Lina");
    EXPECT_TRUE(prefs.HasKey("IsFirstTime"));
    EXPECT_EQ(prefs.GetInt("IsFirstTime"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "Lina");
    EXPECT_EQ(prefs.GetFloat("IsFirstTime", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("volume", "none"), "none");
    prefs.SetString("IsFirstTime", "now text");  // a key changes kind when set again
    EXPECT_EQ(prefs.GetInt("IsFirstTime", 9), 9);
    prefs.DeleteKey("IsFirstTime");
    EXPECT_FALSE(prefs.HasKey("IsFirstTime"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("volume") || prefs.HasKey("name"));
}

TEST(Preferences, SavedValuesReachTheNextRunAndUnsavedOnesDoNot) {
    TempDataFolder folder;
    // The values are set in another process, so this one can learn them only from the file.
    ASSERT_TRUE(RunInChildProcess([] {
        auto& prefs = storage::Preferences();
        prefs.SetInt("IsFirstTime", 1);
        // A whole number on purpose: written as plain 2 it would load as an int, and GetFloat
        // would give its fallback.
        prefs.SetFloat("volume", 2.0f);
        prefs.SetString("name", "\xC3\xA9lodie \"E\"");
        // The lowest int is written as a subtraction because 2147483648 does not fit an int
        // literal.
        prefs.SetInt("low", -2147483647 - 1);
        prefs.Save();
        prefs.SetInt("unsaved", 5);  // the run ends without saving this
    }));
    storage::PreferenceStore next(folder / "Preferences.json");
    EXPECT_EQ(next.GetInt("IsFirstTime"), 1);
    EXPECT_EQ(next.GetFloat("volume"), 2.0f);
    EXPECT_EQ(next.GetString("name"), "\xC3\xA9lodie \"E\"");
    EXPECT_EQ(next.GetInt("low"), -2147483647 - 1);
    EXPECT_FALSE(next.HasKey("unsaved"));
}

TEST(Preferences, TheGamesStoreFollowsTheDataFolder) {
    TempDataFolder first;
    storage::Preferences().SetInt("k", 1);
    storage::Preferences().Save();
    TempDataFolder second;
    EXPECT_FALSE(storage::Preferences().HasKey("k"));
    // The first folder still exists here, since both folders last until the test ends.
    storage::SetDataFolder(first.path());
    EXPECT_EQ(storage::Preferences().GetInt("k"), 1);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDataFolder folder;
    WriteFile(folder / "Preferences.json", "{\"IsFirstTime\": 1");
    storage::PreferenceStore prefs(folder / "Preferences.json");
    EXPECT_FALSE(prefs.HasKey("IsFirstTime"));
    EXPECT_EQ(ReadFile(folder / "Preferences.damaged-1.json"), "{\"IsFirstTime\": 1");
    EXPECT_TRUE(LogHasLineStartingWith("Preferences unreadable ("));
}

TEST(Preferences, EntriesOfNoKnownKindAreDroppedAndTheRestLoads) {
    TempDataFolder folder;
    WriteFile(folder / "p.json",
              R"({"a": 1, "b": [1], "c": true, "d": 4294967296, "e": "x", "f": 1.5, "g": 18446744073709551615})");
    storage::PreferenceStore prefs(folder / "p.json");
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("e"), "x");
    EXPECT_EQ(prefs.GetFloat("f"), 1.5f);
    // d is 2^32 and g is 2^64 - 1, both past the int limit of 2147483647. Cut down to 32 bits they
    // would turn into 0 and -1, so they are dropped instead.
    EXPECT_FALSE(prefs.HasKey("b") || prefs.HasKey("c") || prefs.HasKey("d") || prefs.HasKey("g"));
}

TEST(Preferences, AFailedSaveIsReportedAndKeepsTheValues) {
    TempDataFolder folder;
    storage::PreferenceStore prefs(folder / "p.json");
    prefs.SetInt("IsFirstTime", 1);
    {
        // Four bytes cannot hold even the key, so the write must fail. The block lifts the limit
        // again before the log is checked.
        FileSizeLimit full(4);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_TRUE(LogHasLineStartingWith("Preferences Save Failed --> "));
    EXPECT_EQ(prefs.GetInt("IsFirstTime"), 1);
}

}  // namespace

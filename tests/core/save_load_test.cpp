// The save file store against a real data folder: first start, the hash rule, loading, deleting, and what
// happens to files that cannot be used and to writes that fail.
#include "core/save_load.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "core/save_codec.h"
#include "core/save_data.h"
#include "engine/log.h"
#include "support/file_size_limit.h"
#include "support/temp_data_folder.h"

namespace {

// Runs the save store on real files, with values passing between the one held record and
// SavedGame.json through LoadProgress, SaveProgress and DeleteProgress. The hash helpers work on
// the file's text with patterns instead of the codec, which keeps their view independent of the
// code that wrote it. Since the held record outlives a save, a test that wants to prove a value
// came from the file replaces that record before loading. The parameterised suites share one
// fixture and cover the hashed fields, partly readable files and damaged files.
std::string StoredHash(const std::string& fileText) {
    std::smatch match;
    std::regex_search(fileText, match, std::regex("\"hashOfSaveData\": \"([^\"]*)\""));
    // Without a match the result has no groups, and the marker returned instead is no possible
    // hash, so a failed check says plainly that the member was absent.
    return match.size() > 1 ? match[1].str() : std::string("<no hash member>");
}

// A hash cannot cover itself, so it is taken over text in which its own value is empty. This
// rebuilds that text from a file and relies on the writer's form, with one space after the colon.
std::string WithEmptyHash(const std::string& fileText) {
    return std::regex_replace(fileText, std::regex("\"hashOfSaveData\": \"[^\"]*\""), "\"hashOfSaveData\": \"\"");
}

// Saving puts the hash into the held record too, so a fresh record borrows it from there and
// everything else must be a default to match. Call this after the load or save under test, or the
// borrowed hash is an old one.
std::string DefaultRecordText() {
    core::SaveData fresh;
    fresh.hashOfSaveData = core::SaveData::Instance().hashOfSaveData;
    return core::WriteSaveText(fresh);
}

class SaveStore : public ::testing::Test {
protected:
    // Declared before the path because members are initialised in order and the path is built from
    // the folder.
    TempDataFolder folder;
    std::filesystem::path file = folder / "SavedGame.json";
};

TEST_F(SaveStore, FirstStartWritesADefaultRecordWhoseHashCoversTheTextWithAnEmptyHash) {
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_TRUE(LogHasLineStartingWith("New Game Creation Successful --> " + file.string()));
    const std::string text = ReadFile(file);
    EXPECT_EQ(text, DefaultRecordText());
    EXPECT_NE(text.find("\"Coins\": 2000"), std::string::npos);
    EXPECT_NE(text.find("\"LevelsUnlocked\": 1,"), std::string::npos);
    EXPECT_NE(text.find("\"Players\": [],"), std::string::npos);
    EXPECT_NE(text.find("\"crownUnlocked\": [],"), std::string::npos);
    const std::string hash = StoredHash(text);
    EXPECT_TRUE(std::regex_match(hash, std::regex("[0-9a-f]{64}"))) << hash;
    // Hashing the whole blanked text works here because a new record has defaults in the fields
    // that the hash leaves out.
    EXPECT_EQ(hash, core::Tarn_SaveLoad::HashGenerator(WithEmptyHash(text)));
}

// With every field outside the eight copied ones at its default, the hashed text is the file's own text
// with an empty hash, so the copied fields must reach the hash copy each in its own place.
TEST_F(SaveStore, WithOtherFieldsAtDefaultsTheHashIsThatOfTheFileTextWithAnEmptyHash) {
    core::SaveData& held = core::SaveData::Instance();
    held.RemoveAds = true;
    held.Coins = 75;
    *held.Players = {core::PlayerProps(false), core::PlayerProps(true)};
    held.commonItems->glassesUnlocked = {true, false};
    // The fashion and red-carpet records have the same seven lists, so each gets a different one
    // filled: swapped in the hash copy, they would change the text. For the same reason RemoveAds
    // is set while purchasedEverything stays false.
    held.fashionStyleItems->longJeansUnlocked = {false};
    held.indianStyleItems->earringsUnlocked = {true};
    held.redCarpetStyleItems->shortDressUnlocked = {false, false};
    core::Tarn_SaveLoad::SaveProgress();
    const std::string text = ReadFile(file);
    EXPECT_EQ(StoredHash(text), core::Tarn_SaveLoad::HashGenerator(WithEmptyHash(text)));
}

// Other tests call HashGenerator for the expected side as well, so these fixed results are what
// ties it to SHA-256. The last input has 56 bytes; with one padding byte and eight for the length
// it needs 65, more than a 64-byte block, so a second block is processed.
TEST(HashGenerator, GivesLowerCaseHexOfSha256) {
    EXPECT_EQ(core::Tarn_SaveLoad::HashGenerator(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(core::Tarn_SaveLoad::HashGenerator("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(core::Tarn_SaveLoad::HashGenerator("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// The hash covers RemoveAds, Coins, Players, the four item records and purchasedEverything; every other
// field is written to the file but does not change the hash.
struct FieldChange {
    const char* name;
    std::function<void(core::SaveData&)> change;
    bool changesHash;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SaveHash : public SaveStore, public ::testing::WithParamInterface<FieldChange> {};

TEST_P(SaveHash, CoversExactlyTheEightCopiedFields) {
    core::Tarn_SaveLoad::SaveProgress();
    const std::string before = ReadFile(file);
    GetParam().change(core::SaveData::Instance());
    core::Tarn_SaveLoad::SaveProgress();
    const std::string after = ReadFile(file);
    // Without this check, a field that did not reach the file would pass as one that leaves the
    // hash alone. The hashes are blanked so that a new hash does not itself count as the change.
    EXPECT_NE(WithEmptyHash(after), WithEmptyHash(before)) << "the change reaches the file";
    EXPECT_EQ(StoredHash(after) != StoredHash(before), GetParam().changesHash);
}

// Each change moves one field off its default, by as little as one coin (2000 to 1999). A field
// that is added to the hash copy or taken out of it needs its flag here changed to match.
INSTANTIATE_TEST_SUITE_P(
    Fields, SaveHash,
    ::testing::Values(FieldChange{"LevelsUnlocked", [](core::SaveData& r) { r.LevelsUnlocked = 7; }, false},
                      FieldChange{"EventsUnlocked", [](core::SaveData& r) { r.EventsUnlocked = 3; }, false},
                      FieldChange{"SelectedAvatar", [](core::SaveData& r) { r.SelectedAvatar = 2; }, false},
                      FieldChange{"ProfileName", [](core::SaveData& r) { r.ProfileName = "Zoe"; }, false},
                      FieldChange{"ProfileCreated", [](core::SaveData& r) { r.ProfileCreated = true; }, false},
                      FieldChange{"isSound", [](core::SaveData& r) { r.isSound = false; }, false},
                      FieldChange{"isMusic", [](core::SaveData& r) { r.isMusic = false; }, false},
                      FieldChange{"isVibration", [](core::SaveData& r) { r.isVibration = false; }, false},
                      FieldChange{"isRightControls", [](core::SaveData& r) { r.isRightControls = false; }, false},
                      FieldChange{"RemoveAds", [](core::SaveData& r) { r.RemoveAds = true; }, true},
                      FieldChange{"Coins", [](core::SaveData& r) { r.Coins = 1999; }, true},
                      FieldChange{"Players", [](core::SaveData& r) { r.Players->emplace_back(); }, true},
                      FieldChange{"commonItems", [](core::SaveData& r) { r.commonItems->petsUnlocked = {true}; }, true},
                      FieldChange{"fashionStyleItems",
                                  [](core::SaveData& r) { r.fashionStyleItems->hairsUnlocked = {false}; }, true},
                      FieldChange{"indianStyleItems",
                                  [](core::SaveData& r) { r.indianStyleItems->longDressUnlocked = {true}; }, true},
                      FieldChange{"redCarpetStyleItems",
                                  [](core::SaveData& r) { r.redCarpetStyleItems->shortJeansUnlocked = {true}; }, true},
                      FieldChange{"purchasedEverything", [](core::SaveData& r) { r.purchasedEverything = true; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStore, LevelsUnlockedSevenIsWrittenButHashedAsOne) {
    core::SaveData::Instance().Coins = 321;
    core::Tarn_SaveLoad::SaveProgress();
    const std::string withOne = ReadFile(file);
    core::SaveData::Instance().LevelsUnlocked = 7;
    core::Tarn_SaveLoad::SaveProgress();
    const std::string withSeven = ReadFile(file);
    EXPECT_NE(withSeven.find("\"LevelsUnlocked\": 7,"), std::string::npos);
    // The hash copy is built from eight fields, and LevelsUnlocked is not among them, so there it
    // has the default 1 whatever the held record says.
    EXPECT_EQ(StoredHash(withSeven), StoredHash(withOne));
}

TEST_F(SaveStore, SavingTwiceWithoutChangeWritesTheSameText) {
    core::SaveData::Instance().commonItems->crownUnlocked = {true, false, true};
    core::Tarn_SaveLoad::SaveProgress();
    const std::string first = ReadFile(file);
    // By now the held record carries the first save's hash. Equal texts show that this old hash
    // does not find its way into the new one.
    core::Tarn_SaveLoad::SaveProgress();
    EXPECT_EQ(ReadFile(file), first);
}

TEST_F(SaveStore, AFileWithAHandAlteredHashLoadsItsValues) {
    core::SaveData::Instance().Coins = 1234;
    core::Tarn_SaveLoad::SaveProgress();
    WriteFile(file, std::regex_replace(ReadFile(file), std::regex("\"hashOfSaveData\": \"[^\"]*\""),
                                       "\"hashOfSaveData\": \"not-a-hash\""));
    // Otherwise the 1234 would still be in memory and the check below would pass without anything
    // being read.
    core::SaveData::Instance() = core::SaveData();
    engine::ClearLog();
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().Coins, 1234);
    // The load takes the hash as it stands in the file and does not make its values depend on it.
    EXPECT_EQ(core::SaveData::Instance().hashOfSaveData, "not-a-hash");
    EXPECT_TRUE(LogHasLineStartingWith("Game Load Successful --> " + file.string()));
}

TEST_F(SaveStore, AMissingMemberKeepsTheHeldValue) {
    WriteFile(file, R"({"Coins": 40})");
    core::Tarn_SaveLoad::LoadProgress();  // a fresh process: the held record has its defaults
    EXPECT_FALSE(core::SaveData::Instance().purchasedEverything);
    EXPECT_EQ(core::SaveData::Instance().Coins, 40);
    // The file has no such member, so the value survives only because loading fills the held
    // record in place and does not start from a new one.
    core::SaveData::Instance().purchasedEverything = true;
    core::Tarn_SaveLoad::LoadProgress();  // a reload keeps what the held record had
    EXPECT_TRUE(core::SaveData::Instance().purchasedEverything);
}

TEST_F(SaveStore, DeleteThenLoadStartsANewGame) {
    core::SaveData::Instance().Coins = 5;
    core::SaveData::Instance().Players->emplace_back(false);
    core::Tarn_SaveLoad::SaveProgress();
    core::Tarn_SaveLoad::DeleteProgress();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(core::SaveData::Instance().Coins, 5) << "deleting leaves the held record alone";
    core::Tarn_SaveLoad::LoadProgress();
    // With no file to read, the load resets the held record as well: the 5 coins and the added
    // player are gone, unlike after loading a file that merely lacks those members.
    EXPECT_EQ(core::WriteSaveText(core::SaveData::Instance()), DefaultRecordText());
    EXPECT_EQ(ReadFile(file), DefaultRecordText());
    core::Tarn_SaveLoad::DeleteProgress();  // deleting a missing file is quiet
    EXPECT_FALSE(LogHasLineStartingWith("Game Delete Failed"));
}

// A save that cannot be written leaves the old file, keeps the new values in memory and succeeds next time.
TEST_F(SaveStore, AFailedWriteKeepsThePreviousFileAndTheNextSaveRetries) {
    core::SaveData::Instance().Coins = 100;
    core::Tarn_SaveLoad::SaveProgress();
    const std::string old = ReadFile(file);
    core::SaveData::Instance().Coins = 500;
    {
        // 100 and 500 have equally many digits, so the new text is as long as the old one and half
        // that size cannot hold it. The block ends the limit before the retry below.
        FileSizeLimit full(old.size() / 2);  // the disk fills up mid-write
        core::Tarn_SaveLoad::SaveProgress();
    }
    EXPECT_TRUE(LogHasLineStartingWith("Game Save Failed --> " + file.string()));
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(core::SaveData::Instance().Coins, 500);
    core::Tarn_SaveLoad::SaveProgress();
    EXPECT_NE(ReadFile(file).find("\"Coins\": 500"), std::string::npos);

    // With no file yet, the log does not claim one is kept.
    std::filesystem::remove(file);
    // Clears the lines of the saves above, as exactly one is expected from the next.
    engine::ClearLog();
    {
        FileSizeLimit full(8);
        core::Tarn_SaveLoad::SaveProgress();
    }
    ASSERT_EQ(engine::LogLines().size(), 1u);
    EXPECT_NE(engine::LogLines()[0].find("); there is no previous file"), std::string::npos) << engine::LogLines()[0];
}

// Files that are no save record: kept under a damaged-copy name, logged, and a new game starts.
// A file that loads with members that could not be read: what could be read loads, and the file as it was
// is kept aside before any save replaces it, so the rest of what the player had is never overwritten.
struct PartlyReadable {
    const char* name;
    const char* member;  // one member the held record cannot take
};

class SaveStorePartlyReadable : public SaveStore, public ::testing::WithParamInterface<PartlyReadable> {};

TEST_P(SaveStorePartlyReadable, KeepsACopyOfTheFileBeforeTheNextSaveAndLoadsTheRest) {
    const std::string text = std::string(R"({"LevelsUnlocked": 6, "ProfileName": "Mira", )") + GetParam().member + "}";
    WriteFile(file, text);
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, 6);
    EXPECT_EQ(core::SaveData::Instance().ProfileName, "Mira");
    // The count is 1 for every case, also where the fault is a single list entry deep inside a
    // sub-record.
    EXPECT_TRUE(LogHasLineStartingWith("Game Load Partial --> " + file.string() + " (1 member could not be read); "
                                       "the file as it was is kept as " + (folder / "SavedGame.damaged-1.json").string()));
    core::Tarn_SaveLoad::SaveProgress();
    // Looked at after the save on purpose: by then SavedGame.json holds the new text, and this
    // copy is the one place where the original bytes remain.
    EXPECT_EQ(ReadFile(folder / "SavedGame.damaged-1.json"), text);

    // The file the save wrote reads whole: the next run keeps no second copy.
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.damaged-2.json"));
}

// Each member fails for one reason: text for a number, 3000000000 above the 32-bit limit of
// 2147483647, an object for a list, and the number 1 among booleans.
INSTANTIATE_TEST_SUITE_P(
    Members, SaveStorePartlyReadable,
    ::testing::Values(PartlyReadable{"CoinsAsText", R"("Coins": "123456")"},
                      PartlyReadable{"CoinsBeyond32Bits", R"("Coins": 3000000000)"},
                      PartlyReadable{"ListAsAnObject", R"("commonItems": {"crownUnlocked": {"0": true}})"},
                      PartlyReadable{"OneListEntryNotABoolean", R"("commonItems": {"crownUnlocked": [true, 1, true]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStore, AWhollyReadableFileKeepsNoCopy) {
    // An unknown member is ignored and not counted as unreadable, and neither are the many members
    // this text lacks. Counting them would leave a copy behind after loading such a file.
    WriteFile(file, R"({"Coins": 40, "UnknownMember": 1})");
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.damaged-1.json"));
    EXPECT_FALSE(LogHasLineStartingWith("Game Load Partial"));
}

struct DamagedFile {
    const char* name;
    std::string bytes;
};

class SaveStoreDamaged : public SaveStore, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SaveStoreDamaged, IsKeptAsideAndANewGameStarts) {
    core::SaveData::Instance().Coins = 7;  // whatever the held record had is replaced by the new game
    WriteFile(file, GetParam().bytes);
    core::Tarn_SaveLoad::LoadProgress();
    const auto copy = folder / "SavedGame.damaged-1.json";
    EXPECT_EQ(ReadFile(copy), GetParam().bytes);
    // The prefix stops at the bracket where the reason begins, since the reason differs from case
    // to case.
    EXPECT_TRUE(LogHasLineStartingWith("Game Load Failed --> " + file.string() + " ("));
    EXPECT_TRUE(LogHasLineStartingWith("New Game Creation Successful --> "));
    EXPECT_EQ(core::WriteSaveText(core::SaveData::Instance()), DefaultRecordText());
    // No save is called here: the load itself puts the new record on disk once the damaged file is
    // out of the way.
    EXPECT_EQ(ReadFile(file), DefaultRecordText());
}

// Binary begins with a zero byte, so its length of 8 is given outright; taken as a C string it
// would be the same as Empty. NotAnObject is valid JSON but holds no members, and CutShort breaks
// off inside the object after a readable first member.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveStoreDamaged,
    ::testing::Values(DamagedFile{"Empty", ""}, DamagedFile{"Binary", std::string("\x00\x9f\xff\x12PK\x03\x04", 8)},
                      DamagedFile{"CutShort", "{\n    \"RemoveAds\": false,\n    \"Coins\": 20"},
                      DamagedFile{"NotAnObject", "[1, 2, 3]"},
                      DamagedFile{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStore, ASecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    WriteFile(file, "first damage");
    core::Tarn_SaveLoad::LoadProgress();
    // Replaces the new-game file that the first load left. The name damaged-1 is taken by now, so
    // the next copy has to move on to number 2.
    WriteFile(file, "second damage");
    core::Tarn_SaveLoad::LoadProgress();
    EXPECT_EQ(ReadFile(folder / "SavedGame.damaged-1.json"), "first damage");
    EXPECT_EQ(ReadFile(folder / "SavedGame.damaged-2.json"), "second damage");
}

TEST_F(SaveStore, AHugeFileIsKeptAsideWithoutBeingLoaded) {
    WriteFile(file, "{\"ProfileName\": \"" + std::string(17 * 1024 * 1024, 'x') + "\"}");
    core::Tarn_SaveLoad::LoadProgress();
    // The filler is 17 MiB; around it stand 17 characters before and 2 after, which makes the 19.
    // The text is otherwise a well-formed record, so its size is the one ground for setting it
    // aside.
    EXPECT_EQ(std::filesystem::file_size(folder / "SavedGame.damaged-1.json"), 17u * 1024 * 1024 + 19);
    EXPECT_EQ(core::SaveData::Instance().ProfileName, "");
}

TEST_F(SaveStore, AnUnreadableSaveIsKeptAside) {
    std::filesystem::create_directory(file);  // something that is not a file stands in its place
    WriteFile(file / "inside", "kept");
    core::Tarn_SaveLoad::LoadProgress();
    // The directory has to move with what is in it. That frees the path, so the new record can be
    // written there as an ordinary file.
    EXPECT_EQ(ReadFile(folder / "SavedGame.damaged-1.json" / "inside"), "kept");
    EXPECT_EQ(ReadFile(file), DefaultRecordText());
}

}  // namespace

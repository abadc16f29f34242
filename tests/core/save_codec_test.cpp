// The save text: exact member order and value forms, round trips, and what each kind of bad member gets.
#include "core/save_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"
#include "support/case_name.h"

namespace {

// Pins down the save text in both directions. One populated record, whose plain values all differ
// from a new record's, feeds the exact-text test and the round trip. The remaining tests give the
// reader faulty input at three depths: text that is refused whole, a member that keeps the value
// the record already had, and a list entry that falls back to a new entry's value. Those that
// count log lines clear the shared log just before reading, since a line left from earlier would
// break the count.
core::SaveData PopulatedRecord() {
    core::SaveData r;
    r.RemoveAds = true;
    r.LevelsUnlocked = 4;
    r.EventsUnlocked = 2;
    r.SelectedAvatar = 3;
    r.ProfileName = "Mia \"the\" \xC3\xA9toile";
    r.ProfileCreated = true;
    r.purchasedEverything = true;
    r.isSound = false;
    r.isMusic = false;
    r.isVibration = false;
    r.isRightControls = false;
    r.Coins = -15;
    *r.Players = {core::PlayerProps(false), core::PlayerProps(true)};
    r.commonItems->crownUnlocked = {true, false};
    r.fashionStyleItems->shortJeansUnlocked = {false};
    r.indianStyleItems->hairsUnlocked = {true};
    r.redCarpetStyleItems->longDressUnlocked = {false, true};
    r.LevelStars = {3, 0, 1};
    r.hashOfSaveData = "abc";
    return r;
}

TEST(SaveText, MembersAppearInFieldOrderWithTheirValueForms) {
    // The raw literal is interrupted once because escapes such as \xC3 are not processed inside
    // it; the compiler joins the pieces again. Member names are part of the file format,
    // "necklessUnlocked" included: the reader ignores names it does not know, so a renamed member
    // would lose its saved list without an error.
    const char* expected = R"({
    "RemoveAds": true,
    "LevelsUnlocked": 4,
    "EventsUnlocked": 2,
    "SelectedAvatar": 3,
    "ProfileName": "Mia \"the\" )" "\xC3\xA9" R"(toile",
    "ProfileCreated": true,
    "purchasedEverything": true,
    "isSound": false,
    "isMusic": false,
    "isVibration": false,
    "isRightControls": false,
    "Coins": -15,
    "Players": [
        {
            "isLocked": false
        },
        {
            "isLocked": true
        }
    ],
    "commonItems": {
        "crownUnlocked": [
            true,
            false
        ],
        "eyeShadesUnlocked": [],
        "glassesUnlocked": [],
        "purseUnlocked": [],
        "shoesUnlocked": [],
        "petsUnlocked": []
    },
    "fashionStyleItems": {
        "hairsUnlocked": [],
        "earringsUnlocked": [],
        "necklessUnlocked": [],
        "longDressUnlocked": [],
        "shortDressUnlocked": [],
        "longJeansUnlocked": [],
        "shortJeansUnlocked": [
            false
        ]
    },
    "indianStyleItems": {
        "hairsUnlocked": [
            true
        ],
        "earringsUnlocked": [],
        "necklessUnlocked": [],
        "longDressUnlocked": []
    },
    "redCarpetStyleItems": {
        "hairsUnlocked": [],
        "earringsUnlocked": [],
        "necklessUnlocked": [],
        "longDressUnlocked": [
            false,
            true
        ],
        "shortDressUnlocked": [],
        "longJeansUnlocked": [],
        "shortJeansUnlocked": []
    },
    "LevelStars": [
        3,
        0,
        1
    ],
    "hashOfSaveData": "abc"
})";
    EXPECT_EQ(core::WriteSaveText(PopulatedRecord()), expected);
}

TEST(SaveText, ReadingWrittenTextRestoresEveryField) {
    const std::string text = core::WriteSaveText(PopulatedRecord());
    core::SaveData loaded;
    std::string problem;
    ASSERT_TRUE(core::ReadSaveText(text, loaded, problem)) << problem;
    // Comparing texts stands in for comparing fields, and relies on the exact-text test to show
    // that the writer puts them all out. The loaded record began with defaults, so a plain value
    // the reader skipped would show up here as a difference.
    EXPECT_EQ(WriteSaveText(loaded), text);
}

TEST(SaveText, UnknownMembersAreIgnoredAndMissingOnesKeepTheirValue) {
    core::SaveData r;
    r.Coins = 77;
    r.commonItems->petsUnlocked = {true};
    std::string problem;
    // Sub-records are merged member by member: crownUnlocked is replaced, while petsUnlocked,
    // absent from the same object, keeps the list set above. "Version" and "extra" are the unknown
    // names, one at each level.
    ASSERT_TRUE(core::ReadSaveText(R"({"Version": 9, "commonItems": {"crownUnlocked": [false], "extra": 1}})", r, problem));
    EXPECT_EQ(r.Coins, 77);
    EXPECT_EQ(r.commonItems->crownUnlocked, std::vector<bool>{false});
    EXPECT_EQ(r.commonItems->petsUnlocked, std::vector<bool>{true});
}

// One bad member in an otherwise good file: the field keeps its value, the log names the member, and the
// good member beside it ("LevelsUnlocked": 9) still loads.
struct BadMember {
    const char* member;  // JSON text of the bad member
    const char* logged;  // the member path the log line names
    // Gets the record after the load and tells whether the field still has the value that the test
    // body gave it, such as 500 for Coins.
    std::function<bool(const core::SaveData&)> keptCurrentValue;
};

class SaveTextBadMember : public ::testing::TestWithParam<BadMember> {};

TEST_P(SaveTextBadMember, KeepsTheFieldsCurrentValueAndLoadsTheRest) {
    core::SaveData r;
    // These values differ from a new record's (Coins would be 2000, RemoveAds false), so a reader
    // that reset the bad field to its default would fail just like one that accepted the bad
    // value.
    r.RemoveAds = true;
    r.Coins = 500;
    r.ProfileName = "kept";
    *r.Players = {core::PlayerProps(false)};
    r.commonItems->crownUnlocked = {false, false};
    r.commonItems->shoesUnlocked = {true};
    engine::SetLogEcho(false);
    engine::ClearLog();
    std::string problem;
    ASSERT_TRUE(core::ReadSaveText(std::string(R"({"LevelsUnlocked": 9, )") + GetParam().member + "}", r, problem));
    EXPECT_EQ(r.LevelsUnlocked, 9);
    EXPECT_TRUE(GetParam().keptCurrentValue(r));
    ASSERT_EQ(engine::LogLines().size(), 1u);
    // rfind with position 0 is a starts-with test. The closing quote belongs to the prefix, so a
    // line about "commonItems.crownUnlocked" cannot pass for one about "commonItems".
    EXPECT_EQ(engine::LogLines()[0].rfind(std::string("Save member \"") + GetParam().logged + "\"", 0), 0u)
        << engine::LogLines()[0];
}

// The first two whole numbers lie one step outside the 32-bit range, whose ends are 2147483647 and
// -2147483648; 18446744073709551616 is 2^64 and fits no 64-bit integer either. Nothing is
// converted to suit the field: 12.5 is not cut to 12, and 0 is not taken for false.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTextBadMember,
    ::testing::Values(
        BadMember{R"("Coins": "lots")", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": 12.5)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": 2147483648)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": -2147483649)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": 18446744073709551616)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        // Above 2^63 the parser's unsigned form must not wrap into range (to -1 and to -2^31 here).
        BadMember{R"("Coins": 18446744073709551615)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": 18446744071562067968)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": 9223372036854775808)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("Coins": null)", "Coins", [](const core::SaveData& r) { return r.Coins == 500; }},
        BadMember{R"("RemoveAds": 0)", "RemoveAds", [](const core::SaveData& r) { return r.RemoveAds; }},
        BadMember{R"("ProfileName": ["x"])", "ProfileName", [](const core::SaveData& r) { return r.ProfileName == "kept"; }},
        BadMember{R"("Players": {"isLocked": true})", "Players",
                  [](const core::SaveData& r) { return *r.Players == std::vector{core::PlayerProps(false)}; }},
        BadMember{R"("commonItems": 7)", "commonItems",
                  [](const core::SaveData& r) { return r.commonItems->shoesUnlocked == std::vector<bool>{true}; }},
        BadMember{R"("commonItems": {"crownUnlocked": {"0": true}, "shoesUnlocked": [false]})",
                  "commonItems.crownUnlocked",
                  [](const core::SaveData& r) {
                      // The list of the wrong kind keeps both its old flags, while shoesUnlocked
                      // in the same object changes from true to false, so a fault inside a
                      // sub-record does not stop its other members.
                      return r.commonItems->crownUnlocked == std::vector<bool>{false, false} &&
                             r.commonItems->shoesUnlocked == std::vector<bool>{false};
                  }}),
    [](const auto& info) { return support::CaseName(info.param.member); });

// One entry of a list that cannot be read costs that entry alone: it takes a new entry's value (locked),
// every other entry of the file still loads, and the count of what could not be read says so.
TEST(SaveText, AListEntryThatCannotBeReadTakesANewEntrysValueAndTheRestLoads) {
    struct Case {
        const char* text;
        const char* logged;
        bool (*loaded)(const core::SaveData&);
    };
    const Case cases[] = {
        {R"({"commonItems": {"crownUnlocked": [true, "yes", true], "shoesUnlocked": [true]}})",
         "Save member \"commonItems.crownUnlocked[1]\" is not true or false",
         [](const core::SaveData& r) {
             // The bad entry becomes false in its own place. Leaving it out would give two entries
             // and move the third to index 1, where it would stand for another item.
             return r.commonItems->crownUnlocked == std::vector<bool>{true, false, true} &&
                    r.commonItems->shoesUnlocked == std::vector<bool>{true};
         }},
        {R"({"Players": [{"isLocked": false}, 5, {"isLocked": false}]})", "Save member \"Players[1]\" is not an object",
         [](const core::SaveData& r) {
             return *r.Players == std::vector{core::PlayerProps(false), core::PlayerProps(true), core::PlayerProps(false)};
         }},
    };
    engine::SetLogEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every pass needs an empty log and a fresh record, because exactly one line is expected
        // for each text.
        engine::ClearLog();
        core::SaveData r;
        std::string problem;
        int unread = -1;
        ASSERT_TRUE(core::ReadSaveText(c.text, r, problem, &unread));
        EXPECT_TRUE(c.loaded(r));
        EXPECT_EQ(unread, 1);
        ASSERT_EQ(engine::LogLines().size(), 1u);
        EXPECT_EQ(engine::LogLines()[0].rfind(c.logged, 0), 0u) << engine::LogLines()[0];
    }
}

// Inside a Players entry the same rule holds one level down: the entry keeps a new entry's value (locked).
TEST(SaveText, BadIsLockedInsideAPlayersEntryKeepsThatEntryLocked) {
    core::SaveData r;
    std::string problem;
    engine::SetLogEcho(false);
    engine::ClearLog();
    ASSERT_TRUE(core::ReadSaveText(R"({"Players": [{"isLocked": false}, {"isLocked": "no"}, {}]})", r, problem));
    // The extra parentheses keep the macro from splitting its arguments at the commas between the
    // braces.
    EXPECT_EQ(*r.Players, (std::vector{core::PlayerProps(false), core::PlayerProps(true), core::PlayerProps(true)}));
    // Two entries end up locked but one line is logged: "no" is a bad value, whereas the empty
    // object merely lacks the member, which is no fault.
    ASSERT_EQ(engine::LogLines().size(), 1u);
    EXPECT_NE(engine::LogLines()[0].find("Players[1].isLocked"), std::string::npos);
}

// The counterpart of the refused numbers 2147483648 and -2147483649 above: the last value on each
// side of the 32-bit range still loads, so the range check must include both ends.
TEST(SaveText, Int32EndsLoad) {
    core::SaveData r;
    std::string problem;
    ASSERT_TRUE(core::ReadSaveText(R"({"Coins": 2147483647, "LevelsUnlocked": -2147483648})", r, problem));
    EXPECT_EQ(r.Coins, 2147483647);
    EXPECT_EQ(r.LevelsUnlocked, -2147483648);
}

// Text that is no save record at all leaves the record untouched and says why.
struct RejectedText {
    const char* name;
    // A std::string with its own length, since the Binary case has a zero byte in third place
    // where a plain C string would end. Its 12 bytes are four escapes, seven letters and the
    // literal's closing zero.
    std::string text;
};

class SaveTextRejected : public ::testing::TestWithParam<RejectedText> {};

TEST_P(SaveTextRejected, LeavesTheRecordUntouched) {
    core::SaveData r;
    // Neither the default 2000 nor the 5 found in several of the texts, so both a reset record and
    // one filled before the fault was noticed would be caught.
    r.Coins = 9;
    std::string problem;
    EXPECT_FALSE(core::ReadSaveText(GetParam().text, r, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(r.Coins, 9);
}

// The 200000 open brackets must end in a refusal and not in an exhausted call stack. Depth is
// judged for the text as a whole: 100 levels inside "Players" reject the file, although a
// "Players" of the wrong kind costs just that member. In BrokenUtf8 the byte C3 announces a second
// byte that does not follow.
INSTANTIATE_TEST_SUITE_P(Cases, SaveTextRejected,
                         ::testing::Values(RejectedText{"Empty", ""}, RejectedText{"Blank", "   "},
                                           RejectedText{"CutShort", "{\"Coins\": 5"},
                                           RejectedText{"TwoValues", "{\"Coins\": 5} {}"},
                                           RejectedText{"AList", "[{\"Coins\": 5}]"}, RejectedText{"Null", "null"},
                                           RejectedText{"AText", "\"text\""},
                                           RejectedText{"Binary", std::string("\xff\xfe\x00\x01garbage", 12)},
                                           RejectedText{"BrokenUtf8", "{\"ProfileName\": \"\xC3\"}"},
                                           RejectedText{"NestedVeryDeep", std::string(200000, '[') + std::string(200000, ']')},
                                           RejectedText{"MemberNestedTooDeep",
                                                        "{\"Players\": " + std::string(100, '[') + std::string(100, ']') + "}"}),
                         support::ByName());

}  // namespace

// The file of kept item colours: its text form, its limits, and what a damaged file does at start
// (set aside with a log line; every item shows its own colours).
#include "core/kept_colours.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/temp_data_folder.h"

namespace {

// Checks kept item colours on two levels: as text, through the writer, the reader and the
// single-colour parser, and as a file in a temporary data folder behind the shared KeptColours
// instance. The file cases come from one table of texts, some of them built to go just past a
// limit. Each writes its file before asking for the instance, because the read and its log lines
// have to follow from that call. The last test goes the other way, from a choice to the file.
TEST(KeptColoursText, ColoursRoundTripAndOnlyHashSixDigitsAreColours) {
    const core::ColourBook book{{"FashionStyle", {{"LongDress", {{0, 0xff4f9a}, {9, 0x2a2a3a}}}, {"Pet", {{3, 0x000000}}}}},
                          {"IndianStyle", {{"Hairs", {{999, 0xffffff}}}}}};
    core::ColourBook read;
    std::string problem;
    // Starts at a value no count can have, so the 0 checked below proves that the reader wrote it.
    int dropped = -1;
    ASSERT_TRUE(core::ReadColoursText(core::WriteColoursText(book), read, problem, &dropped)) << problem;
    EXPECT_EQ(read, book);
    EXPECT_EQ(dropped, 0);

    struct Case {
        const char* text;
        std::optional<core::Rgb> colour;
    };
    // "#+f4f9a" has the right length and would pass a parser that leaves its six characters to a
    // number routine accepting a sign. Black is a colour of its own, not the same as none.
    for (const Case& c : {Case{"#ff4F9a", 0xff4f9a}, Case{"#000000", 0u}, Case{"ff4f9a", {}}, Case{"#ff4f9", {}},
                          Case{"#ff4f9a0", {}}, Case{"#gg4f9a", {}}, Case{"", {}}, Case{"#+f4f9a", {}}})
        EXPECT_EQ(core::ParseRgb(c.text), c.colour) << c.text;
    EXPECT_EQ(core::RgbText(0x0a0b0c), "#0a0b0c");
}

struct FileCase {
    const char* name;
    std::string text;
    bool usable;        // a colours file (entries may still be left out)
    int dropped = 0;    // entries left out
};

// One level gives a well-formed file, with LongDress holding {"0": "#ffffff"}. Deep(2) puts
// another object where the colour belongs; its braces still balance, so depth is what sets it
// apart.
std::string Deep(int levels) {
    std::string text = R"({"version": 1, "modes": {"FashionStyle": {"LongDress": )";
    for (int i = 0; i < levels; ++i) text += "{\"0\": ";
    text += "\"#ffffff\"";
    for (int i = 0; i < levels; ++i) text += "}";
    return text + "}}}";
}

std::string ManyModes(std::size_t n) {
    std::string text = R"({"version": 1, "modes": {)";
    for (std::size_t i = 0; i < n; ++i) text += (i ? ", " : "") + ("\"M" + std::to_string(i) + "\": {}");
    return text + "}}";
}

// The limit cases sit one past their constant. Of the three refused indexes, 1000 is past the 999
// that the round trip keeps, "01" would be a second spelling of 1, and -1 is negative. A refused
// category or mode counts as one entry.
const FileCase kFiles[] = {
    {"a kept colour", R"({"version": 1, "modes": {"FashionStyle": {"LongDress": {"4": "#3a8dff"}}}})", true},
    {"no modes yet", R"({"version": 1, "modes": {}})", true},
    {"not json", "{\"version\": 1, \"modes\": {", false},
    {"not an object", "[1, 2]", false},
    {"another version", R"({"version": 2, "modes": {}})", false},
    {"no version", R"({"modes": {}})", false},
    {"modes not an object", R"({"version": 1, "modes": []})", false},
    {"nested deeper than a colours file", Deep(2), false},
    {"too many modes", ManyModes(kept_colours::kMaxModes + 1), false},
    {"larger than a colours file", std::string(kept_colours::kMaxFileBytes + 1, ' ') + "{}", false},
    {"an entry that is no colour", R"({"version": 1, "modes": {"FashionStyle": {"Pet": {"1": "pink", "2": "#ffffff"}}}})", true, 1},
    {"an entry index past the lists", R"({"version": 1, "modes": {"FashionStyle": {"Pet": {"1000": "#ffffff", "01": "#ffffff", "-1": "#ffffff"}}}})", true, 3},
    {"a category that is no object", R"({"version": 1, "modes": {"FashionStyle": {"Pet": "#ffffff", "Crown": {"0": "#ffffff"}}}})", true, 1},
    {"a mode name too long", "{\"version\": 1, \"modes\": {\"" + std::string(kept_colours::kMaxNameBytes + 1, 'M') + "\": {}}}", true, 1},
};

class KeptColoursFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(KeptColoursFile, IsReadWithLimitsAndSetAsideWhenDamaged) {
    const FileCase& c = GetParam();
    TempDataFolder folder;
    WriteFile(core::KeptColours::FilePath(), c.text);
    const core::KeptColours& kept = core::KeptColours::Instance();
    if (c.usable) {
        EXPECT_TRUE(std::filesystem::exists(core::KeptColours::FilePath()));
        EXPECT_EQ(LogHasLineStartingWith("Item colours unreadable"), false);
        // The colon in this prefix keeps the "unreadable" line from matching; a line is expected
        // exactly when entries were left out.
        EXPECT_EQ(LogHasLineStartingWith("Item colours: "), c.dropped > 0);
    } else {
        EXPECT_TRUE(LogHasLineStartingWith("Item colours unreadable"));
        EXPECT_FALSE(std::filesystem::exists(core::KeptColours::FilePath()));  // set aside, not overwritten
        EXPECT_TRUE(std::filesystem::exists(folder / "ItemColours.damaged-1.json"));
        EXPECT_TRUE(kept.Book().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptColoursFile, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return support::CaseName(info.param.name); });

TEST(KeptColours, AChoiceIsWrittenAtOnceAndOwnColoursRemoveIt) {
    TempDataFolder folder;
    core::KeptColours& kept = core::KeptColours::Instance();
    ASSERT_TRUE(kept.Set("RedCarpetStyle", "Shoes", 2, 0xe8365d));
    core::ColourBook read;
    std::string problem;
    ASSERT_TRUE(core::ReadColoursText(ReadFile(core::KeptColours::FilePath()), read, problem));
    EXPECT_EQ(read["RedCarpetStyle"]["Shoes"][2], 0xe8365du);
    ASSERT_TRUE(kept.Set("RedCarpetStyle", "Shoes", 2, std::nullopt));
    EXPECT_EQ(kept.Get("RedCarpetStyle", "Shoes", 2), std::nullopt);
    ASSERT_TRUE(core::ReadColoursText(ReadFile(core::KeptColours::FilePath()), read, problem));
    // The book still held the first read's colour when it was passed in again, so empty means that
    // the reader replaces what it is given and that removing the last colour leaves no bare mode
    // behind.
    EXPECT_TRUE(read.empty());
}

}  // namespace

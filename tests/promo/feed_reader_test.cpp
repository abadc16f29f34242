// Reading the promotion feed into the shared record: what a feed replaces, what it leaves, and feeds of
// the wrong shape, which apply nothing of the wrong member and keep the rest.
#include <gtest/gtest.h>

#include "core/games_info.h"
#include "engine/log.h"

namespace {

// Feeds JSON texts to ApplyFeedText and checks the shared record afterwards. The tests start from
// the record built here, with one known game in it, so a list that was kept can be told from one
// that was replaced or emptied. Two kinds of failure are kept apart: a text that is refused as a
// whole gives false and fills in `problem`, while a member of the wrong shape is left out with a
// log line and the call still gives true.
core::GamesInfo OneGameBefore() {
    core::GamesInfo info;
    info.gamesData.push_back({"0.9", "Before", "https://store.example/before", {}});
    return info;
}

TEST(FeedReader, PresentMembersReplaceAndAbsentOnesStay) {
    core::GamesInfo info = OneGameBefore();
    std::string problem;
    // The unknown member is passed over without making the feed fail.
    ASSERT_TRUE(core::ApplyFeedText(R"({"adsData": {"setAdIds": true, "KorvoRVId": "rv-7"}, "unknown": 3})", info, problem));
    ASSERT_EQ(info.gamesData.size(), 1u);  // no "gamesData": the list from before stays
    EXPECT_EQ(info.gamesData[0].appName, "Before");
    EXPECT_TRUE(info.adsData.setAdIds);
    EXPECT_FALSE(info.adsData.quitGame) << "absent, so it keeps its default";
    EXPECT_EQ(info.adsData.KorvoRVId, "rv-7");
    // Compared with a freshly built AdsData, so the test holds whatever the default identifier is.
    EXPECT_EQ(info.adsData.KorvoBannerId, core::AdsData().KorvoBannerId);

    // Applied on top of the first feed's result, in the same record. The empty object is a valid
    // entry whose texts are empty, so the new list has two games.
    ASSERT_TRUE(core::ApplyFeedText(R"({"gamesData": [{"appName": "A", "appLink": "l", "appIcon": "x"}, {}]})", info, problem));
    ASSERT_EQ(info.gamesData.size(), 2u);  // a list replaces the whole list
    EXPECT_EQ(info.gamesData[0].appName, "A");
    EXPECT_TRUE(info.gamesData[0].appIcon.empty()) << "icons never come from the feed";
    EXPECT_EQ(info.gamesData[1].appLink, "");
}

// A feed and the state it must leave behind. Since the record starts with one game and quitGame
// false, 1 and false mean that nothing was taken from the feed for that part.
struct WrongShape {
    const char* name;
    const char* feed;
    bool applied;       // the text was a JSON object
    std::size_t games;  // games afterwards (one before)
    bool quitGame;      // afterwards (false before)
    const char* logPart;
};
void PrintTo(const WrongShape& c, std::ostream* os) { *os << c.name; }

class FeedOfTheWrongShape : public ::testing::TestWithParam<WrongShape> {};

TEST_P(FeedOfTheWrongShape, AppliesNothingOfTheWrongMemberAndKeepsTheRest) {
    const WrongShape& c = GetParam();
    engine::SetLogEcho(false);
    // The log is shared by the whole test program, so a line left by an earlier case could
    // otherwise satisfy this one.
    engine::ClearLog();
    core::GamesInfo info = OneGameBefore();
    std::string problem;
    EXPECT_EQ(core::ApplyFeedText(c.feed, info, problem), c.applied) << problem;
    EXPECT_EQ(info.gamesData.size(), c.games);
    EXPECT_EQ(info.adsData.quitGame, c.quitGame);
    // The complaint may stand in `problem` or in the log, depending on whether the text or just a
    // member was refused. Both are joined and searched, so the case needs to name only the words.
    std::string said = problem;
    for (const auto& line : engine::LogLines()) said += "\n" + line;
    EXPECT_NE(said.find(c.logPart), std::string::npos) << said;
}

// One entry that is no object costs the whole list, so the game from before stays, while adsData
// beside it is still applied. A wrong field inside an entry is milder: both games are taken and
// the log names the field by its path. The text "true" is not turned into a switch, so quitGame
// stays false. An empty list is a valid list and leaves 0 games, even next to a broken adsData. An
// object wrapped in an array is refused as a whole, so its quitGame has no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedOfTheWrongShape,
    ::testing::Values(
        WrongShape{"notJson", "{\"gamesData\": [", false, 1, false, "parse error"},
        WrongShape{"anArray", R"([{"adsData": {"quitGame": true}}])", false, 1, false, "not a JSON object"},
        WrongShape{"gamesDataNotAList", R"({"gamesData": {"appName": "X"}, "adsData": {"quitGame": true}})", true, 1,
                   true, "\"gamesData\" is not a list"},
        WrongShape{"anEntryNotAnObject", R"({"gamesData": [{"appName": "X"}, 7], "adsData": {"quitGame": true}})", true,
                   1, true, "entry that is not an object"},
        WrongShape{"aNumberForAName", R"({"gamesData": [{"appName": 5, "appLink": "l"}, {"appName": "B"}]})", true, 2,
                   false, "\"gamesData[0].appName\" is not a string"},
        WrongShape{"aStringForASwitch", R"({"adsData": {"quitGame": "true", "setAdIds": true}})", true, 1, false,
                   "\"adsData.quitGame\" is not true or false"},
        WrongShape{"adsDataNotAnObject", R"({"adsData": [true], "gamesData": []})", true, 0, false,
                   "\"adsData\" is not an object"},
        WrongShape{"nestedTooDeep", R"({"gamesData": [[[[[[[[[[1]]]]]]]]]]})", false, 1, false, "nested more than"}),
    [](const ::testing::TestParamInfo<WrongShape>& info) { return std::string(info.param.name); });

// The feed may list 200 games: all of them are taken; one more and the list from before stays.
TEST(FeedReader, TakesUpToTwoHundredGamesAndRefusesALongerList) {
    engine::SetLogEcho(false);
    // One below the limit, the limit itself and one above, so a comparison that is off by one
    // fails on one side or the other. The 199 is written as a size_t because the elements of such
    // a list must share one type.
    for (const std::size_t listed : {std::size_t{199}, core::kFeedMaxGames, core::kFeedMaxGames + 1}) {
        SCOPED_TRACE(listed);
        engine::ClearLog();
        std::string feed = R"({"gamesData": [)";
        // The comma goes before each entry but the first, which keeps the text valid JSON. The
        // names carry their index, G0, G1 and so on.
        for (std::size_t i = 0; i < listed; ++i)
            feed += (i ? "," : "") + std::string(R"({"appName": "G)") + std::to_string(i) + R"(", "appLink": "l"})";
        feed += "]}";
        core::GamesInfo info = OneGameBefore();
        std::string problem;
        // True for the longer list as well: too many games is a fault of one member and not of the
        // whole text.
        ASSERT_TRUE(core::ApplyFeedText(feed, info, problem)) << problem;
        if (listed <= core::kFeedMaxGames) {
            ASSERT_EQ(info.gamesData.size(), listed);
            // The last name shows that nothing was cut off or moved: with 200 games listed it is
            // G199.
            EXPECT_EQ(info.gamesData.back().appName, "G" + std::to_string(listed - 1));
        } else {
            // A list that is too long is dropped whole and not shortened to the limit.
            EXPECT_EQ(info.gamesData.size(), 1u) << "the list from before stays";
            std::string said = problem;
            for (const auto& line : engine::LogLines()) said += "\n" + line;
            EXPECT_NE(said.find("holds more games than a feed may"), std::string::npos) << said;
        }
    }
}

}  // namespace

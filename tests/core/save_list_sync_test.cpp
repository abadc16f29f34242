// The growth and synchronisation rule of save lists, with item lists and with the shared Players list.
#include "core/save_list_sync.h"

#include <gtest/gtest.h>

namespace {

struct Entry {  // an on-screen list entry: only its lock flag matters here
    bool isLocked;
};

std::vector<bool> Flags(const std::vector<Entry>& entries) {
    std::vector<bool> flags;
    for (const auto& e : entries) flags.push_back(e.isLocked);
    return flags;
}

// The saved list and the scene's entries, before and after: the saved flags win where both have an entry,
// the scene's values fill a short saved list, and a long one keeps its extra entries.
struct SyncCase {
    const char* name;
    std::vector<bool> saved;
    std::vector<bool> onScreen;
    std::vector<bool> savedAfter;
    std::vector<bool> onScreenAfter;
};

class SaveListSyncLengths : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SaveListSyncLengths, SavedFlagsWinAndTheLongerListSetsTheLength) {
    const SyncCase& c = GetParam();
    std::vector<bool> saved = c.saved;
    std::vector<Entry> onScreen;
    for (bool locked : c.onScreen) onScreen.push_back({locked});
    core::save_lists::Sync(saved, onScreen);
    EXPECT_EQ(saved, c.savedAfter);
    EXPECT_EQ(Flags(onScreen), c.onScreenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SaveListSyncLengths,
    ::testing::Values(SyncCase{"AShortSaveListGrowsWithTheScenesValues", {false, true, false},
                               {true, false, true, true, false}, {false, true, false, true, false},
                               {false, true, false, true, false}},
                      SyncCase{"ALongSaveListKeepsItsExtraEntries", {false, false, true, true, false, true, false},
                               {true, true, false, false, true}, {false, false, true, true, false, true, false},
                               {false, false, true, true, false}},
                      SyncCase{"AnEmptySaveListTakesTheWholeScene", {}, {false, true}, {false, true}, {false, true}},
                      SyncCase{"AnEmptySceneListChangesNothing", {true, false}, {}, {true, false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode selection (3 entries) and character selection (5 entries) share the Players positions.
TEST(SaveListSync, PlayersPositionsAreSharedByBothSelectionLists) {
    std::vector<core::PlayerProps> players;
    std::vector<Entry> modes{{false}, {true}, {true}};
    core::save_lists::Sync(players, modes);
    players[1].isLocked = false;  // mode 1 unlocked
    std::vector<Entry> characters{{false}, {true}, {true}, {true}, {false}};
    core::save_lists::Sync(players, characters);
    EXPECT_EQ(Flags(characters), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(players.size(), 5u);
    players[3].isLocked = false;  // character 3 unlocked
    core::save_lists::Sync(players, modes);
    EXPECT_EQ(Flags(modes), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(players.size(), 5u);
}

}  // namespace

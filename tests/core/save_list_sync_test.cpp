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

TEST(SaveListSync, AShortSaveListGrowsWithTheScenesValues) {
    std::vector<bool> saved{false, true, false};
    std::vector<Entry> onScreen{{true}, {false}, {true}, {true}, {false}};
    save_lists::Sync(saved, onScreen);
    EXPECT_EQ(saved, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(Flags(onScreen), (std::vector<bool>{false, true, false, true, false}));
}

TEST(SaveListSync, ALongSaveListKeepsItsExtraEntries) {
    std::vector<bool> saved{false, false, true, true, false, true, false};
    std::vector<Entry> onScreen{{true}, {true}, {false}, {false}, {true}};
    save_lists::Sync(saved, onScreen);
    EXPECT_EQ(saved, (std::vector<bool>{false, false, true, true, false, true, false}));
    EXPECT_EQ(Flags(onScreen), (std::vector<bool>{false, false, true, true, false}));
}

TEST(SaveListSync, AnEmptySaveListTakesTheWholeScene) {
    std::vector<bool> saved;
    std::vector<Entry> onScreen{{false}, {true}};
    save_lists::Sync(saved, onScreen);
    EXPECT_EQ(saved, (std::vector<bool>{false, true}));
}

// Mode selection (3 entries) and character selection (5 entries) share the Players positions.
TEST(SaveListSync, PlayersPositionsAreSharedByBothSelectionLists) {
    std::vector<PlayerProps> players;
    std::vector<Entry> modes{{false}, {true}, {true}};
    save_lists::Sync(players, modes);
    players[1].isLocked = false;  // mode 1 unlocked
    std::vector<Entry> characters{{false}, {true}, {true}, {true}, {false}};
    save_lists::Sync(players, characters);
    EXPECT_EQ(Flags(characters), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(players.size(), 5u);
    players[3].isLocked = false;  // character 3 unlocked
    save_lists::Sync(players, modes);
    EXPECT_EQ(Flags(modes), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(players.size(), 5u);
}

}  // namespace

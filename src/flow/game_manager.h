// What the game keeps in memory for the whole process but never saves: whether the save has been loaded
// yet, what the previous screens chose, and the counters of a running level.
#pragma once

#include <cstdint>

namespace flow {

class GameManager {
public:
    // The held state, created with the defaults on first use.
    static GameManager& Instance();

    // The load-once rule, applied first by every screen that uses the save record when it starts: the first
    // such screen of the process sets Initialized and loads the save; later ones use the held record.
    static void LoadSaveOnce();

    bool Initialized = false;
    std::int32_t objectivesAchieved = 0;
    std::int32_t selectedPlayer = 0;
    std::int32_t selectedLevel = 0;
    std::int32_t totalKills = 0;
    std::int32_t selectedTexture = 0;
    bool stopPlaying = false;
    bool showStats = false;
};

}  // namespace flow

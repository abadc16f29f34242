// What the command line hands to parts of the game that start later: whether the automation driver runs
// the game, and the file analytics events are appended to. The executable sets them once at start.
#pragma once

#include <filesystem>

namespace launch {

struct Settings {
    bool driven = false;                   // --drive
    std::filesystem::path analyticsFile;   // --analytics; empty: events are kept in memory only
};

const Settings& Get();
void Set(Settings settings);

}  // namespace launch

// What the command line hands to parts of the game that start later: whether the automation driver runs
// the game, the file analytics events are appended to, and the server of the promotion feed. The executable sets them once at start.
#pragma once

#include <filesystem>
#include <string>

namespace launch {

struct Settings {
    bool driven = false;                   // --drive
    std::filesystem::path analyticsFile;   // --analytics; empty: events are kept in memory only
    std::string promoServer;               // --promo-server or STYLEDUEL_PROMO_SERVER; empty: the scene's
};

const Settings& Get();
void Set(Settings settings);

}  // namespace launch

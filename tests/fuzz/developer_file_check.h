// The property the developer file reader must keep for any bytes at all: it returns (no crash, no hang),
// keeps to its limits, and says why whenever it found no game. Shared by the fuzz target and the corpus
// replay test.
#pragma once

#include <cstdlib>
#include <string_view>

#include "promo/developer_file.h"

inline void CheckDeveloperFileInput(std::string_view bytes) {
    const promo::DeveloperFile file = promo::ReadDeveloperFile(bytes);
    if (file.games.size() > promo::kDeveloperFileMaxGames) std::abort();
    if (file.games.empty() && file.problem.empty()) std::abort();
}

#include "core/games_info.h"

GamesInfo& GamesInfo::Instance() {
    static GamesInfo shared;
    return shared;
}

// Driver command {"cmd":"game"}: the in-memory game state's fields, as "value".
#include "engine/automation/driver_commands.h"
#include "flow/game_manager.h"

namespace flow {

namespace {
// The handler ignores its request and only reads. Asked before any screen has loaded the save, it
// still answers, because Instance creates the state on first use.
const automation::DriverCommand game{"game", [](const nlohmann::json&) {
    const GameManager& g = GameManager::Instance();
    // The json library turns a braced list of pairs that start with strings into an object, so
    // "value" holds named fields.
    return nlohmann::json{{"value",
                           {{"Initialized", g.Initialized},
                            {"objectivesAchieved", g.objectivesAchieved},
                            {"selectedPlayer", g.selectedPlayer},
                            {"selectedLevel", g.selectedLevel},
                            {"totalKills", g.totalKills},
                            {"selectedTexture", g.selectedTexture},
                            {"stopPlaying", g.stopPlaying},
                            {"showStats", g.showStats}}}};
}};
}  // namespace

}  // namespace flow

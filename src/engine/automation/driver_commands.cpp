// The driver's command table: handlers by name, filled at start-up by each area's registrations.
#include "engine/automation/driver_commands.h"

#include <map>

#include "engine/log.h"

namespace automation {

namespace {
std::map<std::string, CommandHandler, std::less<>>& Table() {
    static std::map<std::string, CommandHandler, std::less<>> table;
    return table;
}
}  // namespace

void DriverCommands::Add(std::string name, CommandHandler handler) {
    if (!Table().emplace(name, std::move(handler)).second) engine::Log("Driver command registered twice: " + name);
}

const CommandHandler* DriverCommands::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> DriverCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Table()) names.push_back(name);
    return names;
}

}  // namespace automation

// The automation driver's command table. Each command is a handler registered by name beside the code
// that provides it, so an area of the game adds its own commands without touching the driver:
//
//   static const automation::DriverCommand saveCommand{"save", [](const nlohmann::json& command) {
//       return nlohmann::json{{"value", ...}};
//   }};
//
// A handler returns the answer's members ("ok": true is added) or throws CommandError with a reason,
// which the driver answers as {"ok": false, "error": reason} before reading the next command.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace automation {

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using CommandHandler = std::function<nlohmann::json(const nlohmann::json& command)>;

class DriverCommands {
public:
    // A name registered twice keeps its first handler (the second is a programming error, and is logged).
    static void Add(std::string name, CommandHandler handler);
    static const CommandHandler* Find(std::string_view name);
    static std::vector<std::string> Names();
};

// Registers a command at start-up.
struct DriverCommand {
    DriverCommand(std::string name, CommandHandler handler) { DriverCommands::Add(std::move(name), std::move(handler)); }
};

}  // namespace automation

// Driver commands about the game as a whole: types, log, links, screenshot, foreground, back, quit.
#include <cstdint>
#include <string>
#include <vector>

#include "app/back_key.h"
#include "backend/pictures.h"
#include "engine/app.h"
#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/services.h"
#include "engine/ui/scene_renderer.h"

namespace app {

namespace {
using automation::CommandError;
using json = nlohmann::json;

const char* ArgKindName(engine::ArgKind kind) {
    switch (kind) {
        case engine::ArgKind::None: return "none";
        case engine::ArgKind::Int: return "int";
        case engine::ArgKind::Float: return "float";
        case engine::ArgKind::Bool: return "bool";
        case engine::ArgKind::String: return "string";
    }
    return "none";
}

// {"cmd":"types"}: every registered component type, its fields (name, type) and operations (name, arg).
const automation::DriverCommand types{"types", [](const json&) {
    json out = json::array();
    for (const auto& type : engine::Registry::All()) {
        json fields = json::array(), methods = json::array();
        for (const auto& f : type->fields) fields.push_back({{"name", f.name}, {"type", f.type}});
        for (const auto& m : type->methods) methods.push_back({{"name", m.name}, {"arg", ArgKindName(m.arg)}});
        out.push_back({{"name", type->name}, {"fields", fields}, {"methods", methods}});
    }
    return json{{"types", out}};
}};

// {"cmd":"log","since":K}: the lines logged from index K on, and the index to ask from next time.
const automation::DriverCommand log{"log", [](const json& command) {
    const long long since = automation::IntArg(command, "since", 0);
    if (since < 0) throw CommandError("\"since\" must not be negative");
    const auto& lines = engine::LogLines();
    json out = json::array();
    for (std::size_t i = static_cast<std::size_t>(since); i < lines.size(); ++i) out.push_back(lines[i]);
    return json{{"lines", out}, {"next", lines.size()}};
}};

// {"cmd":"links"}: every link the game opened (recorded, never opened, under the driver).
const automation::DriverCommand links{"links", [](const json&) {
    return json{{"links", engine::App::OpenedLinks()}};
}};

// Bytes as base64 text (RFC 4648, with padding).
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// {"cmd":"screenshot","file":F}: the scene as it stands, as a PNG. It is drawn afresh (no time passes),
// so a screenshot straight after a load, a set or a tap shows that, not the frame before it. Without
// "file" the answer carries the PNG itself, in base64, as "png" (the browser's page has no files to read).
const automation::DriverCommand screenshot{"screenshot", [](const json& command) {
    engine::Renderer* renderer = engine::Services::Get().renderer;
    if (!renderer) throw CommandError("no renderer to take a screenshot from");
    ui::SceneRenderer::RenderFrame();
    const engine::Size size = renderer->OutputSize();
    if (!command.contains("file")) {
        std::vector<std::uint8_t> png;
        if (auto failure = backend::EncodePng(renderer->ReadPixels(), png)) throw CommandError("cannot take the screenshot: " + *failure);
        return json{{"png", Base64(png)}, {"width", size.w}, {"height", size.h}};
    }
    const std::string file = automation::StringArg(command, "file");
    if (!engine::SaveScreenshot(*renderer, file)) throw CommandError("cannot write the screenshot to " + file);
    return json{{"file", file}, {"width", size.w}, {"height", size.h}};
}};

// {"cmd":"foreground"}: the player comes back to the game, as when the app returns from the background.
const automation::DriverCommand foreground{"foreground", [](const json&) {
    engine::App::NotifyForeground();
    return json::object();
}};

// {"cmd":"back"}: the player presses back (Escape, or a phone's back button), as the window loop raises it.
const automation::DriverCommand back{"back", [](const json&) {
    PressBack();
    return json::object();
}};

// {"cmd":"quit"}: answers, then the driver ends with exit code 0.
const automation::DriverCommand quit{"quit", [](const json&) {
    engine::App::Quit();
    return json::object();
}};

}  // namespace

}  // namespace app

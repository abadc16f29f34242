// Driver commands that act as the player's finger: tap, drag, a press held across commands (press, move,
// release), and buttons (what there is to tap).
#include <cmath>
#include <cstdio>
#include <functional>

#include "app/screen_point.h"
#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"

namespace app {

namespace {
using automation::CommandError;
using json = nlohmann::json;

// Whether a press at that point reaches the named object: it lands on the object or on something inside
// it. A QA script never presses what it did not name (a modal panel's shade on top, an entry scrolled out
// of its viewport with a button underneath): the command is refused and names what is on top instead.
const engine::SceneObject* HitOn(const engine::SceneObject& object, engine::Vec2 point) {
    const engine::SceneObject* hit = ui::PointerInput::ObjectAt(point);
    for (const engine::SceneObject* at = hit; at; at = at->parent())
        if (at == &object) return hit;
    char where[64];
    std::snprintf(where, sizeof where, "(%g, %g)", point.x, point.y);
    throw CommandError(object.Path() + " is covered at " + where + ": a press there lands on " +
                       (hit ? hit->Path() : std::string("nothing that takes presses")));
}

// {"cmd":"tap","path":P}: a press and a release at the centre of P's rect on screen, delivered at once
// through the pointer routing a finger goes through, only when that point lands on P or inside it.
// "hit" is the object the press landed on.
const automation::DriverCommand tap{"tap", [](const json& command) {
    engine::SceneObject& object = automation::ObjectArg(command);
    if (!object.isShownInTree()) throw CommandError(object.Path() + " is not active");
    const auto centre = ui::Canvas::ScreenCenterOf(object);
    if (!centre) throw CommandError(object.Path() + " has no rect to tap");
    const engine::SceneObject* hit = HitOn(object, *centre);
    json answer{{"x", centre->x}, {"y", centre->y}, {"hit", hit->Path()}};
    ui::PointerInput::Tap(*centre);
    ui::PointerInput::Process();
    return answer;
}};

// The output pixel at an object's centre: a UI object's rect, or a level object through the main 2D camera.
engine::Vec2 ScreenPointArg(const engine::SceneObject& object) {
    if (!object.isShownInTree()) throw CommandError(object.Path() + " is not active");
    if (const auto point = ScreenPointOf(object)) return *point;
    throw CommandError(object.Path() + " has no rect and there is no 2D camera");
}

// A point given as [x, y] output pixels, or the centre of the object at a path.
engine::Vec2 PointArg(const json& command, const char* pointKey, const char* pathKey) {
    if (auto it = command.find(pointKey); it != command.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            throw CommandError(std::string(pointKey) + " must be [x, y]");
        // Read as doubles and bounded before they become floats (a double beyond a float has no float value).
        const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
        constexpr double kLimit = 1e6;  // output pixels; far beyond any screen
        if (!(std::fabs(x) <= kLimit) || !(std::fabs(y) <= kLimit))
            throw CommandError(std::string(pointKey) + " is out of range");
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    if (auto it = command.find(pathKey); it != command.end() && it->is_string()) {
        engine::SceneObject* object = engine::World::Get().FindPath(it->get<std::string>());
        if (!object) throw CommandError("no object at " + it->get<std::string>());
        return ScreenPointArg(*object);
    }
    throw CommandError(std::string("give ") + pointKey + " or " + pathKey);
}

// {"cmd":"drag","path":P | "from":[x,y], "toPath":Q | "to":[x,y], "steps":N}: a press at the start, N
// moves (default 8) along the straight line to the end and a release there, delivered at once through
// the pointer routing. "hit" is the object the press landed on.
const automation::DriverCommand drag{"drag", [](const json& command) {
    const engine::Vec2 from = PointArg(command, "from", "path");
    const engine::Vec2 to = PointArg(command, "to", "toPath");
    const long long steps = automation::IntArg(command, "steps", 8);
    if (steps < 1 || steps > 1000) throw CommandError("steps must be 1 to 1000");
    const engine::SceneObject* hit = ui::PointerInput::ObjectAt(from);
    ui::PointerInput::Press(from);
    for (long long i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        ui::PointerInput::Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    ui::PointerInput::Release(to);
    ui::PointerInput::Process();
    return json{{"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"hit", hit ? json(hit->Path()) : json()}};
}};

// The point of a held press, where a release without a point happens.
engine::Vec2& HeldPoint() {
    static engine::Vec2 point{};
    return point;
}

void NeedHeldPress(const char* command) {
    if (!ui::PointerInput::IsDown()) throw CommandError(std::string("no press is held: ") + command + " follows a press");
}

// {"cmd":"press","path":P | "at":[x,y]}: the finger goes down and stays down, delivered at once; with a
// path only when the point lands on P or inside it. "hit" is what the press landed on.
const automation::DriverCommand press{"press", [](const json& command) {
    if (ui::PointerInput::IsDown()) throw CommandError("a press is already held: release it first");
    const engine::Vec2 at = PointArg(command, "at", "path");
    const engine::SceneObject* hit = command.contains("at")
                                         ? ui::PointerInput::ObjectAt(at)
                                         : HitOn(*engine::World::Get().FindPath(command["path"].get<std::string>()), at);
    ui::PointerInput::Press(at);
    ui::PointerInput::Process();
    HeldPoint() = at;
    return json{{"at", {at.x, at.y}}, {"hit", hit ? json(hit->Path()) : json()}};
}};

// {"cmd":"move","to":[x,y] | "toPath":Q}: the held finger moves there, delivered at once.
const automation::DriverCommand move{"move", [](const json& command) {
    NeedHeldPress("move");
    const engine::Vec2 to = PointArg(command, "to", "toPath");
    ui::PointerInput::Move(to);
    ui::PointerInput::Process();
    HeldPoint() = to;
    return json{{"at", {to.x, to.y}}};
}};

// {"cmd":"release"} or with "at":[x,y] | "path":P: the held finger lifts (where it is, or at that point),
// delivered at once.
const automation::DriverCommand release{"release", [](const json& command) {
    NeedHeldPress("release");
    const engine::Vec2 at = command.contains("at") || command.contains("path") ? PointArg(command, "at", "path")
                                                                              : HeldPoint();
    ui::PointerInput::Release(at);
    ui::PointerInput::Process();
    return json{{"at", {at.x, at.y}}};
}};

void CollectButtons(const engine::SceneObject& object, json& out) {
    if (!object.isShown() || object.destroyed()) return;
    for (const auto& c : object.components())
        if (const auto* button = dynamic_cast<const ui::Button*>(c.get()); button && button->enabled()) {
            out.push_back({{"path", object.Path()}, {"interactable", button->interactable},
                           {"calls", button->onClick.Describe()}});
        }
    for (const auto& child : object.children()) CollectButtons(*child, out);
}

// {"cmd":"buttons"}: every enabled button on an active object, with the operations its click calls.
const automation::DriverCommand buttons{"buttons", [](const json&) {
    json out = json::array();
    for (const auto& root : engine::World::Get().roots()) CollectButtons(*root, out);
    return json{{"buttons", out}};
}};

}  // namespace

}  // namespace app

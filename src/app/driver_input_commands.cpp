// Driver commands that act as the player's finger: tap, and buttons (what there is to tap).
#include <functional>

#include "platform/automation/driver_args.h"
#include "platform/automation/driver_commands.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_input.h"

namespace app {
namespace {
using automation::CommandError;
using json = nlohmann::json;

// {"cmd":"tap","path":P}: a press and a release at the centre of P's rect on screen, delivered at once
// through the pointer routing a finger goes through, so whatever lies on top there gets the tap.
// "hit" is the object the press landed on (null when nothing takes presses there).
const automation::DriverCommand tap{"tap", [](const json& command) {
    engine::SceneObject& object = automation::ObjectArg(command);
    if (!object.activeInHierarchy()) throw CommandError(object.Path() + " is not active");
    const auto centre = ui::Canvas::ScreenCenterOf(object);
    if (!centre) throw CommandError(object.Path() + " has no rect to tap");
    const engine::SceneObject* hit = ui::PointerInput::Raycast(*centre);
    json answer{{"x", centre->x}, {"y", centre->y}, {"hit", hit ? json(hit->Path()) : json()}};
    ui::PointerInput::Tap(*centre);
    ui::PointerInput::Process();
    return answer;
}};

void CollectButtons(const engine::SceneObject& object, json& out) {
    if (!object.activeSelf() || object.destroyed()) return;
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

/*
 * Fires a list in two stages: the scene's bindings, looked up by component and operation name on
 * each call, then the handlers added in code. A binding that cannot run is logged and skipped, so
 * the rest of the list still fires. Handlers carry an id that is used to remove them.
 */
#include "engine/listeners.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace engine {

std::string Binding::Describe() const {
    std::string a = ArgToString(arg);
    return component + "." + method + (std::holds_alternative<std::monostate>(arg) ? "" : "(" + a + ")");
}

int Listeners::AddListener(std::function<void()> handler, std::string label) {
    // Ids count up and are not reused within a list, so removing an id twice does no harm.
    handlers_.push_back({nextId_, std::move(handler), label.empty() ? "(code)" : std::move(label)});
    return nextId_++;
}

void Listeners::RemoveListener(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

std::vector<std::string> Listeners::Describe() const {
    std::vector<std::string> out;
    out.reserve(bindings.size() + handlers_.size());
    for (const auto& b : bindings) out.push_back(b.Describe());
    for (const auto& h : handlers_) out.push_back(h.label);
    return out;
}

void Listeners::Fire() const {
    // Copies: a handler may change this list (a panel closing removes its own listeners).
    const auto bindingsNow = bindings;
    for (const auto& b : bindingsNow) CallBinding(b);
    // Copied only after the bindings have run, so handlers they add or remove count in this same
    // call. One removed by an earlier handler still runs.
    const auto handlersNow = handlers_;
    for (const auto& h : handlersNow) h.call();
}

bool CallBinding(const Binding& b) {
    SceneObject* target = b.target.get();
    if (!target) {
        Log("Listener skipped: target of " + b.Describe() + " is gone");
        return false;
    }
    if (b.component == "SceneObject") {
        if (b.method == "SetShown" && std::holds_alternative<bool>(b.arg)) {
            target->SetShown(std::get<bool>(b.arg));
            return true;
        }
        Log("Listener skipped: SceneObject has no operation " + b.method);
        return false;
    }
    Component* c = target->FindComponentByType(b.component);
    if (!c) {
        Log("Listener skipped: " + target->Path() + " has no " + b.component);
        return false;
    }
    std::string error;
    if (!Registry::Call(*c, b.method, b.arg, &error)) {
        Log("Listener skipped: " + error);
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Runs a notification list in two stages: first the scene's bindings, whose component and
 * operation are looked up by name at the moment of the call, then the handlers added in code. A
 * binding that cannot run is logged and skipped without stopping those after it.
 */
#include "platform/engine/listeners.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace engine {

std::string Binding::Describe() const {
    std::string a = ArgToString(arg);
    return component + "." + method + (std::holds_alternative<std::monostate>(arg) ? "" : "(" + a + ")");
}

int Listeners::AddListener(std::function<void()> handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    // Returns the id just stored and then advances: the first handler gets 1 and nextId_ becomes
    // 2. Removing handlers does not free their ids for reuse.
    return nextId_++;
}

void Listeners::RemoveListener(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void Listeners::Invoke() const {
    // Copies: a handler may change this list (a panel closing removes its own listeners).
    const auto bindingsNow = bindings;
    for (const auto& b : bindingsNow) CallBinding(b);
    // Copied only after the bindings have run, so handlers that a binding adds or removes count in
    // this round, while changes made by a handler take effect at the next Invoke.
    const auto handlersNow = handlers_;
    for (const auto& h : handlersNow) h.second();
}

bool CallBinding(const Binding& b) {
    SceneObject* target = b.target.get();
    if (!target) {
        Log("Listener skipped: target of " + b.Describe() + " is gone");
        return false;
    }
    // The object's own operations are handled before the component lookup. SetActive needs a bool
    // argument; with another type it ends in the log line below.
    if (b.component == "SceneObject") {
        if (b.method == "SetActive" && std::holds_alternative<bool>(b.arg)) {
            target->SetActive(std::get<bool>(b.arg));
            return true;
        }
        Log("Listener skipped: SceneObject has no operation " + b.method);
        return false;
    }
    Component* c = target->GetComponentByType(b.component);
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

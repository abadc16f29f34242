// A listener list: the scene's bindings (object, component type, operation, argument) followed by
// handlers added at run time. Buttons' click lists and other notification lists are of this type.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/arg.h"
#include "engine/handle.h"

namespace engine {

class SceneObject;

struct Binding {
    Handle<SceneObject> target;
    std::string component;  // registered type name, or "SceneObject" for the object's own operations
    std::string method;
    Arg arg;
    // "Type.Operation" or "Type.Operation(arg)".
    std::string Describe() const;
};

class Listeners {
public:
    std::vector<Binding> bindings;

    // `label` says what the handler calls ("FashionStyle.SelectItem(3)"), so the driver and QA can
    // tell what a button wired in code does; an unlabelled handler reads as "(code)".
    int AddListener(std::function<void()> handler, std::string label = {});
    void RemoveListener(int id);
    void RemoveAllListeners() { handlers_.clear(); }
    // Calls every binding whose target still exists, then every run-time handler, in order.
    void Fire() const;
    bool empty() const { return bindings.empty() && handlers_.empty(); }
    // What Fire would call, in order: each binding's Describe(), then each handler's label.
    std::vector<std::string> Describe() const;

private:
    struct Handler {
        int id;
        std::function<void()> call;
        std::string label;
    };
    std::vector<Handler> handlers_;
    int nextId_ = 1;
};

// Runs one binding: finds the component of that type on the target and calls the operation by name.
// Returns false (and logs) when the target, component or operation is missing.
bool CallBinding(const Binding& binding);

}  // namespace engine

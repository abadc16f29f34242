// A listener list: the scene's bindings (object, component type, operation, argument) followed by
// handlers added at run time. Buttons' click lists and other notification lists are of this type.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/arg.h"
#include "platform/engine/handle.h"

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

    int AddListener(std::function<void()> handler);
    void RemoveListener(int id);
    void RemoveAllListeners() { handlers_.clear(); }
    // Calls every binding whose target still exists, then every run-time handler, in order.
    void Invoke() const;
    bool empty() const { return bindings.empty() && handlers_.empty(); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int nextId_ = 1;
};

// Runs one binding: finds the component of that type on the target and calls the operation by name.
// Returns false (and logs) when the target, component or operation is missing.
bool CallBinding(const Binding& binding);

}  // namespace engine

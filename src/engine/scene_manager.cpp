/*
 * Holds at most one waiting scene change, immediate or in background, and carries it out when
 * ProcessPending is called. Requests only record a name in the shared State, so objects of the
 * running scene are not destroyed in the middle of the call that asks. Both kinds end in Switch,
 * which builds the new tree, clears the old scene and adds the new roots to the World. LoadNow
 * goes there directly and leaves a waiting request in place.
 */
#include "engine/scene_manager.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace engine {
namespace {
using json = nlohmann::json;

struct State {
    std::string active;
    std::string pendingImmediate;
    std::shared_ptr<SceneLoadProgress> async;
    json asyncDocument;
    bool asyncRead = false;
    std::vector<std::string> problems;
};
State& S() {
    static State s;
    return s;
}
std::vector<std::function<void(const json&)>>& SwitchListeners() {
    static std::vector<std::function<void(const json&)>> listeners;
    return listeners;
}

// The new tree is built before the old objects go. Build problems are logged and kept but do not
// stop the switch. Listeners run between the two scenes: the old objects have been told to go,
// while ActiveScene() still gives the old name and the new roots are not yet in the World.
bool Switch(std::string_view name, const json& doc) {
    SceneBuild build = SceneLoader::Build(doc);
    S().problems = build.problems;
    for (const auto& p : build.problems) Log("Scene " + std::string(name) + ": " + p);
    World::Get().DestroySceneObjects();
    for (const auto& listener : SwitchListeners()) listener(doc);
    S().active = std::string(name);
    SceneLoader::SetShownTemplates(doc.value("templates", json::object()));
    for (auto& root : build.roots) {
        // Read before the move below, which leaves `root` null.
        bool persistent = root->persistent();
        SceneObject* r = World::Get().AddRoot(std::move(root));
        if (persistent) World::Get().KeepAcrossLoads(r);
    }
    return true;
}

// A later request replaces an earlier one still waiting: the player goes where the game asked last. A
// replaced background load ends as failed, so nothing waits on it forever.
void DropPending(std::string_view replacement) {
    State& s = S();
    if (!s.pendingImmediate.empty())
        Log("Scene load of " + s.pendingImmediate + " dropped: " + std::string(replacement) + " was asked for after it");
    s.pendingImmediate.clear();
    if (s.async) {
        Log("Scene load of " + s.async->scene + " dropped: " + std::string(replacement) + " was asked for after it");
        s.async->failed = true;
        s.async->complete = true;
        s.async.reset();
    }
    s.asyncDocument = nullptr;
    // Left true, the next background load would skip its read and build from the null document.
    s.asyncRead = false;
}

bool ReadAndSwitch(std::string_view name) {
    json doc;
    std::vector<std::string> problems;
    if (!SceneLoader::ReadDocument(name, doc, problems)) {
        for (const auto& p : problems) Log("Scene load failed: " + p);
        S().problems = problems;
        return false;
    }
    return Switch(name, doc);
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) {
    DropPending(name);
    S().pendingImmediate = std::string(name);
}

std::shared_ptr<const SceneLoadProgress> SceneManager::LoadSceneInBackground(std::string_view name) {
    DropPending(name);
    auto p = std::make_shared<SceneLoadProgress>();
    p->scene = std::string(name);
    // Shared with the caller, who watches progress, failed and complete through a const view.
    S().async = p;
    return p;
}

const std::string& SceneManager::ActiveScene() { return S().active; }

bool SceneManager::LoadNow(std::string_view name) { return ReadAndSwitch(name); }

void SceneManager::ProcessPending() {
    State& s = S();
    if (!s.pendingImmediate.empty()) {
        std::string name = std::move(s.pendingImmediate);
        // Emptied before the switch, so a scene requested by a listener during it stays waiting
        // for the next call.
        s.pendingImmediate.clear();
        ReadAndSwitch(name);
        return;
    }
    if (!s.async) return;
    // One frame reads the file, the next builds the scene and switches.
    if (!s.asyncRead) {
        std::vector<std::string> problems;
        if (!SceneLoader::ReadDocument(s.async->scene, s.asyncDocument, problems)) {
            for (const auto& p : problems) Log("Scene load failed: " + p);
            s.async->failed = true;
            s.async->complete = true;
            s.async.reset();
            return;
        }
        s.asyncRead = true;
        s.async->progress = 0.9f;
        return;
    }
    // Taken out of the state first, so a request made during the switch neither marks this load as
    // failed nor gets overwritten by it.
    auto progress = std::move(s.async);
    json doc = std::move(s.asyncDocument);
    s.asyncDocument = nullptr;
    Switch(progress->scene, doc);
    progress->progress = 1;
    progress->complete = true;
}

const std::vector<std::string>& SceneManager::LastProblems() { return S().problems; }

void SceneManager::AddSwitchListener(std::function<void(const json& scene)> listener) {
    SwitchListeners().push_back(std::move(listener));
}

// Switch listeners live outside State and stay registered.
void SceneManager::Reset() { S() = State{}; }

}  // namespace engine

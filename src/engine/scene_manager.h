// Scene loads by name. A load asked for during a frame happens at the end of that frame: the old scene's
// objects are destroyed (persistent ones stay) and the new scene's objects go live. A background load
// reads the scene while frames go on, with a progress value from 0 to 1, and switches when ready. Whichever
// load is asked for last wins; one it replaces is dropped (a background one ends as failed).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SceneLoadProgress {
    std::string scene;
    float progress = 0;  // 0 to 1
    bool complete = false;
    bool failed = false;
};

class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::shared_ptr<const SceneLoadProgress> LoadSceneInBackground(std::string_view name);
    static const std::string& ActiveScene();
    // Replaces the scene at once (start-up, driver, tests). False, with a log line, when the scene is missing.
    static bool LoadNow(std::string_view name);
    // Called by the frame loop at the end of every frame.
    static void ProcessPending();
    // Problems found by the last load (unknown types, fields, dangling references).
    static const std::vector<std::string>& LastProblems();
    // Called at every switch once the old scene's objects are gone and before the new scene's go live,
    // with the new scene's document (caches keep what it names and free what only the old one held).
    static void AddSwitchListener(std::function<void(const nlohmann::json& scene)> listener);
    static void Reset();
};

}  // namespace engine

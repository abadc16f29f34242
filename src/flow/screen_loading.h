// How a screen leaves: its loading bar fills over a number of seconds, then it opens the next scene, at
// once or in the background. A scene that cannot be opened (missing from the build, unreadable) leaves
// the screen where it was; SceneOpening notices that, so the screen can give the player the choice back
// instead of showing a full bar for ever.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene_manager.h"
#include "engine/ui/image.h"
#include "flow/scenes.h"

namespace flow {

// Adds seconds / duration to the bar's fill amount and says whether it is full. A duration of zero or
// less means no wait: the bar is full at once (a negative one would drain it and the screen never leaves).
bool FillBar(ui::Image& bar, float seconds, float duration);

enum class SceneLoad { immediate, background };

class SceneOpening {
public:
    void Open(Scenes scene, SceneLoad load);
    // True (once) when the scene asked for did not open: an immediate load still finds this screen two frames
    // later, or the background load ended as failed. Logs "<scene> could not be opened".
    bool Failed();

private:
    Scenes scene_ = Scenes::MyMainMenu;
    bool pending_ = false;
    std::int64_t frame_ = 0;
    std::shared_ptr<const engine::SceneLoadProgress> progress_;
};

}  // namespace flow

#include "flow/screen_loading.h"

#include <string>

#include "engine/log.h"
#include "engine/time.h"

namespace flow {

bool FillBar(ui::Image& bar, float seconds, float duration) {
    bar.fillLevel = duration > 0 ? bar.fillLevel + seconds / duration : 1;
    return bar.fillLevel >= 1;
}

void SceneOpening::Open(Scenes scene, SceneLoad load) {
    scene_ = scene;
    pending_ = true;
    frame_ = engine::Time::frameCount();
    progress_ = load == SceneLoad::background ? engine::SceneManager::LoadSceneInBackground(SceneName(scene)) : nullptr;
    if (load == SceneLoad::immediate) LoadScene(scene);
}

bool SceneOpening::Failed() {
    if (!pending_) return false;
    // An immediate load switches at the end of the frame it was asked in, or of the next one when it was
    // asked between frames (the driver); a screen still updating after that was not replaced.
    const bool failed = progress_ ? progress_->failed : engine::Time::frameCount() > frame_ + 1;
    if (!failed) return false;
    pending_ = false;
    progress_.reset();
    engine::Log(std::string(SceneName(scene_)) + " could not be opened");
    return true;
}

}  // namespace flow

// A button target that opens one scene at once: the back button of a screen, or what back does there.
#pragma once

#include "engine/component.h"
#include "flow/scenes.h"

namespace flow {

class SceneLink : public engine::Component {
public:
    Scenes scene = Scenes::MyMainMenu;

    void Open();
};

}  // namespace flow

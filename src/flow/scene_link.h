// A button target that opens one scene at once: the back button of a screen, or what back does there.
#pragma once

#include "flow/scenes.h"
#include "platform/engine/component.h"

class SceneLink : public engine::Component {
public:
    Scenes scene = Scenes::MyMainMenu;

    void Open();
};

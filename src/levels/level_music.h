// LevelMusic: a level plays its own music, so the music carried over from the menus holds back while the
// level's scene is open and goes on again when it closes.
#pragma once

#include "engine/component.h"

namespace levels {

class LevelMusic : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    bool heldBack_ = false;
};

}  // namespace levels

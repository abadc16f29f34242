// AudioListener: the game-wide pause and master volume of every sound, kept here and handed to the mixer
// (engine::Services audio). Settings made before a mixer exists take effect when it appears; with no
// mixer at all they are remembered and nothing sounds. A scene may also place it as a component on its
// camera, where it has no fields of its own.
#pragma once

#include "platform/engine/component.h"

namespace engine {

class AudioListener : public Component {
public:
    static bool pause();
    static void SetPause(bool paused);
    // Master volume in [0, 1] over every source.
    static float volume();
    static void SetVolume(float volume);
    // Hands the listener's settings to the mixer and moves its voices on by the frame's unscaled time;
    // the frame loop runs it once a frame.
    static void Tick();
};

}  // namespace engine

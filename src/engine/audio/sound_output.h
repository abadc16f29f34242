// SoundOutput: the game-wide pause and master volume of every sound, kept here and handed to the mixer
// (engine::Services audio), and the player's two switches: music and sound effects, each silencing the
// audio sources of its group (the sources apply it to what they play, from their next frame). Settings made before a mixer exists take effect when it appears; with no
// mixer at all they are remembered and nothing sounds. A scene may also place it as a component on its
// camera, where it has no fields of its own.
#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"

namespace engine {

// Which of the player's switches an audio source answers to.
enum class SoundGroup { effects, music };
constexpr auto EnumNames(SoundGroup) { return std::array<std::string_view, 2>{"effects", "music"}; }

class SoundOutput : public Component {
public:
    static bool pause();
    static void SetPause(bool paused);
    // Master volume in [0, 1] over every source.
    static float volume();
    static void SetVolume(float volume);
    // A silenced group plays on without a sound, so switching it back resumes where the music is.
    static bool silenced(SoundGroup group);
    static void SetSilenced(SoundGroup group, bool silenced);
    // Hands the listener's settings to the mixer and moves its voices on by the frame's unscaled time;
    // the frame loop runs it once a frame.
    static void Tick();
};

}  // namespace engine

// The player's sound and music switches. They live in the save record (isSound, isMusic) and reach every
// scene through the audio listener: with music off the music carrier plays on without a sound, with sound
// off every effect source is silent. They are applied whenever the save is loaded and at each switch, so a
// restart honours them from its first frame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image.h"

namespace flow {

// Hands the held save record's switches to the audio listener.
void ApplyAudioSettings();

enum class AudioSetting : std::int32_t { sound, music };
constexpr auto EnumNames(AudioSetting) { return std::array<std::string_view, 2>{"sound", "music"}; }

// A button that flips one switch: it saves at once, applies it and shows the switch on its icon.
class AudioSwitch : public engine::Component {
public:
    AudioSetting setting = AudioSetting::sound;
    engine::Handle<ui::Image> icon;
    engine::Sprite onSprite;
    engine::Sprite offSprite;

    void Start() override;
    void Toggle();
    bool IsOn() const;
    // Shows the switch as the save record holds it (after a reset of the progress, for example).
    void Refresh();
};

}  // namespace flow

/*
 * Turns the save record's two switches into silenced sound groups and lets a button flip one of
 * them. Start loads the save before the first Refresh, so the icon never shows an unloaded record.
 * Toggle changes the record first, then saves it, applies it and redraws the icon, each step
 * reading the new value from there.
 */
#include "flow/audio_settings.h"

#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/audio/sound_output.h"
#include "engine/registry.h"
#include "flow/game_manager.h"

namespace flow {

void ApplyAudioSettings() {
    const core::SaveData& save = core::SaveData::Instance();
    // The record stores "on" while the output takes "silenced", hence the negation: isSound false
    // silences the effects group.
    engine::SoundOutput::SetSilenced(engine::SoundGroup::effects, !save.isSound);
    engine::SoundOutput::SetSilenced(engine::SoundGroup::music, !save.isMusic);
}

STYLEDUEL_COMPONENT(AudioSwitch) {
    t.Field("setting", &AudioSwitch::setting);
    t.Field("icon", &AudioSwitch::icon);
    t.Field("onSprite", &AudioSwitch::onSprite);
    t.Field("offSprite", &AudioSwitch::offSprite);
    t.Method("Toggle", &AudioSwitch::Toggle);
    t.Method("Refresh", &AudioSwitch::Refresh);
}

void AudioSwitch::Start() {
    GameManager::LoadSaveOnce();
    Refresh();
}

bool AudioSwitch::IsOn() const {
    const core::SaveData& save = core::SaveData::Instance();
    return setting == AudioSetting::music ? save.isMusic : save.isSound;
}

void AudioSwitch::Toggle() {
    core::SaveData& save = core::SaveData::Instance();
    // A reference, so the flip lands in the record itself; a copy would leave SaveProgress writing
    // the old value.
    bool& on = setting == AudioSetting::music ? save.isMusic : save.isSound;
    on = !on;
    core::Tarn_SaveLoad::SaveProgress();
    ApplyAudioSettings();
    Refresh();
}

void AudioSwitch::Refresh() {
    if (icon) icon->sprite = IsOn() ? onSprite : offSprite;
}

}  // namespace flow

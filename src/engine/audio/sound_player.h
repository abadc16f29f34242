// SoundPlayer: a component that plays one sound clip on the mixer (once or looping, at its own volume,
// muted or not, silent while the listener silences its group) and any number of overlapping one-shots. With playOnCreate it starts on its first frame,
// so an object destroyed while it wakes up never makes a sound. Disabling it stops what it plays. With
// no mixer (no audio service) everything is a silent no-op.
#pragma once

#include <array>

#include "engine/asset_ref.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/component.h"

namespace engine {

class SoundPlayer : public Component {
public:
    AudioClipRef clip;
    bool playOnCreate = true;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    SoundGroup group = SoundGroup::effects;  // music answers to the music switch, the rest to sound

    // (Re)starts the clip from its beginning; refused (logged) while the source is disabled or inactive.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays another clip once over whatever this source plays, at this source's volume.
    void PlayOneShot(const AudioClipRef& oneShot);
    // The clip or a one-shot is sounding (a paused listener holds them, it does not end them).
    bool isPlaying() const;
    // Seconds into the clip (wrapping when it loops); 0 when it is not playing.
    float time() const;
    // Scene data and the driver see isPlaying as a field: setting it plays or stops the source.
    void SetPlaying(bool play);

    void Start() override;
    void Update() override;
    void OnDisabled() override;

    // The volume the mixer plays this source at: 0 while muted or while its group is silenced.
    float EffectiveVolume() const { return mute || SoundOutput::silenced(group) ? 0.0f : volume; }

private:
    static constexpr int kOneShots = 4;  // the oldest one-shot gives way to a new one
    Voice voice_;
    std::array<Voice, kOneShots> oneShots_{};
    int nextOneShot_ = 0;
    float appliedVolume_ = 1;
};

}  // namespace engine

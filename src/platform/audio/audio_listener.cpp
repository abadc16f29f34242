/*
 * Keeps one process-wide pause flag, master volume and pair of silence switches, and passes the
 * first two to the mixer that Services holds. The setters for pause and volume store the value
 * first and push it at once if a mixer exists. The tick, registered for the input phase, pushes
 * them again before moving the voices on, which is how a mixer created later catches up. The
 * silence switches are only stored here and are not sent to the mixer.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/services.h"

namespace engine {
namespace {
struct ListenerState {
    bool paused = false;
    float volume = 1;
    // Indexed by the numeric value of SoundGroup, which therefore has to be 0 or 1.
    std::array<bool, 2> silenced{};
};
ListenerState& State() {
    static ListenerState state;
    return state;
}

void ApplyTo(AudioMixer& mixer) {
    // Both settings are compared first, so the call made in each frame changes nothing on a mixer
    // that already agrees.
    if (mixer.Paused() != State().paused) mixer.SetPaused(State().paused);
    if (mixer.MasterVolume() != State().volume) mixer.SetMasterVolume(State().volume);
}

// Before the frame's updates, so a sound started during a frame begins counting with the next one.
const SystemRegistrar audioSystem{Phase::Input, 100, &AudioListener::Tick};
}  // namespace

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool paused) {
    State().paused = paused;
    if (AudioMixer* mixer = Services::Get().audio) ApplyTo(*mixer);
}

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
    // Clamped before it is stored, so 1.5 is kept, and read back, as 1.
    State().volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioMixer* mixer = Services::Get().audio) ApplyTo(*mixer);
}

bool AudioListener::silenced(SoundGroup group) { return State().silenced[static_cast<std::size_t>(group)]; }

void AudioListener::SetSilenced(SoundGroup group, bool silenced) {
    State().silenced[static_cast<std::size_t>(group)] = silenced;
}

void AudioListener::Tick() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    ApplyTo(*mixer);
    // Unscaled time keeps the voices counting when game time is slowed or stopped.
    mixer->Update(Time::unscaledDeltaTime());
}

STYLEDUEL_COMPONENT(AudioListener) {}

}  // namespace engine

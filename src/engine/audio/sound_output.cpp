/*
 * Keeps the pause, the master volume and the two group switches in one shared record. The setters
 * write that record first and then push it to the mixer if there is one, while Tick pushes it
 * again on each run, which is how a setting made without a mixer gets delivered later. The group
 * switches are not pushed at all: sound players read them through silenced().
 */
#include "engine/audio/sound_output.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/services.h"
#include "engine/time.h"

namespace engine {
namespace {
struct ListenerState {
    bool paused = false;
    float volume = 1;
    std::array<bool, 2> silenced{};
};
ListenerState& State() {
    static ListenerState state;
    return state;
}

// Writes only what differs, so running it on every tick costs two comparisons when nothing
// changed.
void ApplyTo(AudioMixer& mixer) {
    if (mixer.Paused() != State().paused) mixer.SetPaused(State().paused);
    if (mixer.MasterVolume() != State().volume) mixer.SetMasterVolume(State().volume);
}

// Before the frame's updates, so a sound started during a frame begins counting with the next one.
const SystemRegistrar audioSystem{Phase::Input, 100, &SoundOutput::Tick};
}  // namespace

bool SoundOutput::pause() { return State().paused; }

void SoundOutput::SetPause(bool paused) {
    State().paused = paused;
    if (AudioMixer* mixer = Services::Get().audio) ApplyTo(*mixer);
}

float SoundOutput::volume() { return State().volume; }

void SoundOutput::SetVolume(float volume) {
    // Out-of-range input is pulled to the nearest end: 1.5 is stored as 1, -0.2 as 0.
    State().volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioMixer* mixer = Services::Get().audio) ApplyTo(*mixer);
}

bool SoundOutput::silenced(SoundGroup group) { return State().silenced[static_cast<std::size_t>(group)]; }

void SoundOutput::SetSilenced(SoundGroup group, bool silenced) {
    State().silenced[static_cast<std::size_t>(group)] = silenced;
}

void SoundOutput::Tick() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    ApplyTo(*mixer);
    mixer->Update(Time::realFrameTime());
}

STYLEDUEL_COMPONENT(SoundOutput) {}

}  // namespace engine

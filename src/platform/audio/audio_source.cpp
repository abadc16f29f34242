/*
 * Plays sounds through one main voice and a ring of one-shot voices, each a handle into the mixer
 * that Services provides. Play and PlayOneShot start voices at the current effective volume, and
 * Update later pushes a changed volume to all of them. Start calls Play when playOnCreate is set,
 * and disabling the component stops whatever it started. With no mixer, starting and stopping do
 * nothing, and the queries answer false or zero.
 */
#include "platform/audio/audio_source.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/services.h"

namespace engine {
namespace {
AudioClipPtr Load(const AudioClipRef& ref) {
    ClipCache* clips = Services::Get().clips;
    // With no clip cache or an empty reference the result is null, and the callers hand that to
    // the mixer as it is.
    return clips && !ref.empty() ? clips->Get(ref.path) : nullptr;
}
}  // namespace

void AudioSource::Play() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    if (!isActiveAndEnabled()) {
        Log("Cannot play a disabled audio source: " + (owner() ? owner()->Path() : std::string("?")));
        return;
    }
    // The earlier main voice is stopped first, so calling Play again restarts the clip instead of
    // layering it over itself; one-shots keep sounding.
    mixer->Stop(voice_);
    // Remembered so that Update sees a difference only when the volume changes after this point.
    appliedVolume_ = EffectiveVolume();
    voice_ = mixer->Play(Load(clip), loop, appliedVolume_);
}

void AudioSource::Stop() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    mixer->Stop(voice_);
    voice_ = {};
    for (Voice& v : oneShots_) {
        mixer->Stop(v);
        v = {};
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot) {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer || !isActiveAndEnabled()) return;
    Voice& slot = oneShots_[nextOneShot_];
    // The slots are used in turn: if kOneShots were 4, the order would be 0, 1, 2, 3, 0. When the
    // ring wraps, the new sound cuts off whatever the oldest slot still plays.
    nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
    mixer->Stop(slot);
    slot = mixer->Play(Load(oneShot), false, EffectiveVolume());
}

bool AudioSource::isPlaying() const {
    const AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return false;
    if (mixer->IsPlaying(voice_)) return true;
    for (const Voice& v : oneShots_)
        if (mixer->IsPlaying(v)) return true;
    return false;
}

// Follows the main voice only, so it says nothing about one-shots even while isPlaying is true
// because of them.
float AudioSource::time() const {
    const AudioMixer* mixer = Services::Get().audio;
    return mixer ? static_cast<float>(mixer->Position(voice_)) : 0.0f;
}

// Makes the isPlaying property writable. Writing true to a source that is already playing starts
// its clip over.
void AudioSource::SetPlaying(bool play) {
    if (play) Play();
    else Stop();
}

void AudioSource::Start() {
    if (playOnCreate) Play();
}

// Volume, mute and the group's switch changed while playing (by code, scene bindings or the driver) reach
// the sound here.
void AudioSource::Update() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer || EffectiveVolume() == appliedVolume_) return;
    appliedVolume_ = EffectiveVolume();
    mixer->SetVolume(voice_, appliedVolume_);
    for (const Voice& v : oneShots_) mixer->SetVolume(v, appliedVolume_);
}

void AudioSource::OnDisabled() { Stop(); }

STYLEDUEL_COMPONENT(AudioSource) {
    t.Field("clip", &AudioSource::clip);
    t.Field("playOnCreate", &AudioSource::playOnCreate);
    t.Field("loop", &AudioSource::loop);
    t.Field("volume", &AudioSource::volume);
    t.Field("mute", &AudioSource::mute);
    t.Field("group", &AudioSource::group);
    t.Property("isPlaying", &AudioSource::isPlaying, &AudioSource::SetPlaying);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
}

}  // namespace engine

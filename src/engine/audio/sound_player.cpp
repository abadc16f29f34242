/*
 * Plays one main clip and a small ring of one-shots through voice handles it gets from the mixer.
 * Play and PlayOneShot pass the effective volume when a voice starts, and Update corrects running
 * voices when that volume changes. Stop, which disabling also calls, ends the voices and clears
 * the handles. Each entry point looks the mixer up afresh and copes with there being none.
 */
#include "engine/audio/sound_player.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/services.h"

namespace engine {
namespace {
AudioClipPtr Load(const AudioClipRef& ref) {
    ClipCache* clips = Services::Get().clips;
    return clips && !ref.empty() ? clips->Get(ref.path) : nullptr;
}
}  // namespace

void SoundPlayer::Play() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    if (!isLive()) {
        Log("Cannot play a disabled audio source: " + (owner() ? owner()->Path() : std::string("?")));
        return;
    }
    // The old voice must end before its handle is overwritten, or nothing here could stop it
    // afterwards.
    mixer->Stop(voice_);
    appliedVolume_ = EffectiveVolume();
    voice_ = mixer->Play(Load(clip), loop, appliedVolume_);
}

void SoundPlayer::Stop() {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return;
    mixer->Stop(voice_);
    voice_ = {};
    for (Voice& v : oneShots_) {
        mixer->Stop(v);
        v = {};
    }
}

void SoundPlayer::PlayOneShot(const AudioClipRef& oneShot) {
    AudioMixer* mixer = Services::Get().audio;
    if (!mixer || !isLive()) return;
    // The slots are used in turn, 0, 1, 2, 3 and 0 again, so a fifth one-shot cuts off the first
    // if it still sounds.
    Voice& slot = oneShots_[nextOneShot_];
    nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
    mixer->Stop(slot);
    slot = mixer->Play(Load(oneShot), false, EffectiveVolume());
}

bool SoundPlayer::isPlaying() const {
    const AudioMixer* mixer = Services::Get().audio;
    if (!mixer) return false;
    if (mixer->IsPlaying(voice_)) return true;
    for (const Voice& v : oneShots_)
        if (mixer->IsPlaying(v)) return true;
    return false;
}

float SoundPlayer::time() const {
    const AudioMixer* mixer = Services::Get().audio;
    // Follows the main clip's voice only; one-shots do not count, although isPlaying includes
    // them.
    return mixer ? static_cast<float>(mixer->Position(voice_)) : 0.0f;
}

void SoundPlayer::SetPlaying(bool play) {
    if (play) Play();
    else Stop();
}

void SoundPlayer::Start() {
    if (playOnCreate) Play();
}

// Volume, mute and the group's switch changed while playing (by code, scene bindings or the driver) reach
// the sound here.
void SoundPlayer::Update() {
    AudioMixer* mixer = Services::Get().audio;
    // Exact comparison is enough, since both sides come from EffectiveVolume and match until
    // volume, mute, group or the group's switch changes.
    if (!mixer || EffectiveVolume() == appliedVolume_) return;
    appliedVolume_ = EffectiveVolume();
    mixer->SetVolume(voice_, appliedVolume_);
    for (const Voice& v : oneShots_) mixer->SetVolume(v, appliedVolume_);
}

// The handles are gone after this and Start runs only once, so enabling the component again stays
// silent until something calls Play.
void SoundPlayer::OnDisabled() { Stop(); }

STYLEDUEL_COMPONENT(SoundPlayer) {
    t.Field("clip", &SoundPlayer::clip);
    t.Field("playOnCreate", &SoundPlayer::playOnCreate);
    t.Field("loop", &SoundPlayer::loop);
    t.Field("volume", &SoundPlayer::volume);
    t.Field("mute", &SoundPlayer::mute);
    t.Field("group", &SoundPlayer::group);
    t.Property("isPlaying", &SoundPlayer::isPlaying, &SoundPlayer::SetPlaying);
    t.Method("Play", &SoundPlayer::Play);
    t.Method("Stop", &SoundPlayer::Stop);
}

}  // namespace engine

// Small pieces the two level screens share: guarded sounds, panels and labels (every scene reference may
// be missing), the loading label, and the one log line that names the references a scene lacks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/sound_player.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace levels {

// Plays the sound when it is there and switched on (a sound turned off in the settings is disabled).
void PlaySound(const engine::Handle<engine::SoundPlayer>& sound);
void StopSound(const engine::Handle<engine::SoundPlayer>& sound);
void DisableSound(const engine::Handle<engine::SoundPlayer>& sound);
void Show(const engine::Handle<engine::SceneObject>& object, bool shown);
void SetLabel(const engine::Handle<ui::Text>& label, std::string text);
// The parent object of a label (a coin display, a timer plate), when both are there.
engine::SceneObject* ParentOf(const engine::Handle<ui::Text>& label);

// "37%" while a scene loads; "100%" once the load reports 0.9 (the last step only switches scenes).
std::string LoadProgressLabel(float progress);
bool LoadLooksFinished(float progress);

// Names of references a holder record needs: pairs of (name, present).
using Needed = std::initializer_list<std::pair<std::string_view, bool>>;
// Logs one line naming every missing reference ("<screen> is missing: a, b"); nothing when all are there.
void ReportMissing(std::string_view screen, Needed needed);

// The analytics call the level screens make: the same text as scene name and identifier.
void ReportEvent(std::string_view name, std::string_view value);

}  // namespace levels

/*
 * Wraps scene references so that callers need not test them: each wrapper checks its handle and
 * does nothing, or returns null, when it is empty. The remaining functions word the load progress
 * and report missing references and events.
 */
#include "levels/screen_parts.h"

#include <cmath>

#include "ads/log_events.h"
#include "engine/log.h"

namespace levels {

void PlaySound(const engine::Handle<engine::SoundPlayer>& sound) {
    if (sound && sound->isLive()) sound->Play();
}

void StopSound(const engine::Handle<engine::SoundPlayer>& sound) {
    if (sound) sound->Stop();
}

void DisableSound(const engine::Handle<engine::SoundPlayer>& sound) {
    if (sound) sound->SetEnabled(false);
}

void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetShown(shown);
}

void SetLabel(const engine::Handle<ui::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

engine::SceneObject* ParentOf(const engine::Handle<ui::Text>& label) {
    return label ? label->sceneObject().parent() : nullptr;
}

bool LoadLooksFinished(float progress) { return progress >= 0.9f; }

std::string LoadProgressLabel(float progress) {
    // Tested first, so 0.95 reads "100%"; below the threshold the value is rounded down, and 0.376
    // reads "37%".
    if (LoadLooksFinished(progress)) return "100%";
    return std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}

void ReportMissing(std::string_view screen, Needed needed) {
    std::string missing;
    for (const auto& [name, present] : needed) {
        if (present) continue;
        // The separator goes in front of the second and later names, so the list never ends in a
        // comma.
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    if (!missing.empty()) engine::Log(std::string(screen) + " is missing: " + missing);
}

void ReportEvent(std::string_view name, std::string_view value) { ads::LogEvents::Instance().Event(name, name, value); }

}  // namespace levels

/*
 * Hides its object at the first frame if the preference key is already stored; otherwise stores
 * the key and leaves the object alone. An empty key does neither.
 */
#include "styles/first_visit_tip.h"

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/storage/preferences.h"

namespace styles {

STYLEDUEL_COMPONENT(FirstVisitTip) { t.Field("preferenceKey", &FirstVisitTip::preferenceKey); }

void FirstVisitTip::Start() {
    if (preferenceKey.empty()) return;
    storage::PreferenceStore& preferences = storage::Preferences();
    if (preferences.HasKey(preferenceKey)) {
        sceneObject().SetShown(false);
        return;
    }
    preferences.SetInt(preferenceKey, 1);
    preferences.Save();
}

}  // namespace styles

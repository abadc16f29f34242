/*
 * Asks for consent and then hands over to the scene named in SplashScreen. Start reads the stored
 * answer: a non-zero value moves on at once, while zero shows the dialog and waits for a button.
 * Both answers open the scene, but only Yes changes the preference.
 */
#include "flow/consent_screen.h"

#include "engine/app.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/storage/preferences.h"

namespace flow {

STYLEDUEL_COMPONENT(Tarn_ConsentScript) {
    t.Field("PrivacyPolicyLink", &Tarn_ConsentScript::PrivacyPolicyLink);
    t.Field("TermConditionsLink", &Tarn_ConsentScript::TermConditionsLink);
    t.Field("SplashScreen", &Tarn_ConsentScript::SplashScreen);
    t.Field("dialog", &Tarn_ConsentScript::dialog);
    t.Method("Yes", &Tarn_ConsentScript::Yes);
    t.Method("No", &Tarn_ConsentScript::No);
    t.Method("openPrivacyPolicy", &Tarn_ConsentScript::openPrivacyPolicy);
    t.Method("openTermPolicy", &Tarn_ConsentScript::openTermPolicy);
}

void Tarn_ConsentScript::Start() {
    auto& prefs = storage::Preferences();
    if (!prefs.HasKey(kConsentKey)) prefs.SetInt(kConsentKey, 0);
    // No doubles as the way on for a player who has already agreed: it leaves the stored 1
    // untouched.
    if (prefs.GetInt(kConsentKey) != 0) return No();
    if (dialog) dialog->SetShown(true);
}

void Tarn_ConsentScript::Yes() {
    auto& prefs = storage::Preferences();
    prefs.SetInt(kConsentKey, 1);
    // Saved before the scene change is requested, so the answer does not depend on a later screen
    // saving the preferences.
    prefs.Save();
    engine::SceneManager::LoadScene(SplashScreen);
    HideDialog();
}

// Nothing is stored, so the dialog comes back at the next start.
void Tarn_ConsentScript::No() {
    HideDialog();
    engine::SceneManager::LoadScene(SplashScreen);
}

void Tarn_ConsentScript::openPrivacyPolicy() { engine::App::OpenURL(PrivacyPolicyLink); }
void Tarn_ConsentScript::openTermPolicy() { engine::App::OpenURL(TermConditionsLink); }

void Tarn_ConsentScript::HideDialog() {
    if (dialog) dialog->SetShown(false);
}

}  // namespace flow

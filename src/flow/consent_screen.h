// The consent screen, first scene of the game: on the first start it shows a dialog (Yes, No and links to
// the privacy policy and the terms); once the player said Yes it goes straight on to the splash.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

namespace flow {

class Tarn_ConsentScript : public engine::Component {
public:
    // Preference holding 1 once the player agreed (0 until then, despite its name).
    static constexpr const char* kConsentKey = "IsFirstTime";

    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
    std::string SplashScreen = "SplashScreen";  // the scene opened after the dialog
    engine::Handle<engine::SceneObject> dialog;

    void Start() override;

    void Yes();
    void No();
    void openPrivacyPolicy();
    void openTermPolicy();

private:
    void HideDialog();
};

}  // namespace flow

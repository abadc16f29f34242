// The splash screen: loads the save, fills its bar over waitTime seconds of game time and then opens the
// next scene (or closes the app when the promotion feed asks for that). It also keeps the display awake
// for the rest of the run.
#pragma once

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "flow/scenes.h"

namespace flow {

// The splash's settings and views, filled from scene data.
struct SplashProperties {
    engine::Handle<ui::Image> splashImage;  // shown by the scene; the screen leaves it alone
    engine::Handle<ui::Image> fillBar;      // the bar, filled 0 to 1; without it the splash never leaves
    float waitTime = 3;                     // seconds from empty to full
    Scenes nextScene = Scenes::MyMainMenu;
};
void Describe(engine::RecordBuilder<SplashProperties>& r);

class Tarn_SplashScreen : public engine::Component {
public:
    SplashProperties splashProps;

    void Start() override;
    void Update() override;

    // Loads the save, then marks it loaded for the rest of the run.
    void InitializeGame();

private:
    bool fillNow = false;
};

}  // namespace flow

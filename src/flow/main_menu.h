// The main menu: play fills a four-second loading bar and opens the dress-up flow (mode selection); a
// second button does the same for the level challenges (character selection). The other buttons switch
// ads off, quit, reset the saved progress and open this game's store page, the maker's games and the
// privacy policy; the menu stays on screen for those.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "flow/scenes.h"
#include "flow/screen_loading.h"

namespace flow {

struct MainMenu_UI {
    engine::Handle<ui::Image> fillBar;               // the loading bar, 0 to 1
    engine::Handle<engine::SceneObject> menuPanel;   // the menu's buttons
    engine::Handle<engine::SceneObject> loadingPanel;  // holds the bar; hidden until play
};
void Describe(engine::RecordBuilder<MainMenu_UI>& r);

class Tarn_MainMenu : public engine::Component {
public:
    MainMenu_UI menu_UI;
    Scenes NextScene = Scenes::ModeSelection;
    // Where the challenges button leads (the level-based challenges start with the character choice).
    Scenes ChallengesScene = Scenes::MyPlayerSelection;
    std::string RateUsLink;
    std::string MoreGamesLink;
    std::string PrivacyPolicyLink;

    void Start() override;
    void Update() override;

    void PlayBtn();
    void ChallengesBtn();
    void RemoveAds();
    void Exit();
    void ResetSaveData();
    void RateUs();
    void MoreFunBtn();
    void PrivacyPolicy();

private:
    void StartLoading(Scenes scene);
    bool fillNow = false;
    Scenes leavingTo_ = Scenes::ModeSelection;
    SceneOpening opening_;
};

}  // namespace flow

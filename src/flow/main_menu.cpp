#include "flow/main_menu.h"

#include "ads/log_events.h"
#include "core/helper.h"
#include "core/save_load.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "flow/audio_settings.h"
#include "flow/game_manager.h"

namespace flow {

void Describe(engine::RecordBuilder<MainMenu_UI>& r) {
    r.Field("fillBar", &MainMenu_UI::fillBar);
    r.Field("menuPanel", &MainMenu_UI::menuPanel);
    r.Field("loadingPanel", &MainMenu_UI::loadingPanel);
}

STYLEDUEL_COMPONENT(Tarn_MainMenu) {
    t.Field("menu_UI", &Tarn_MainMenu::menu_UI);
    t.Field("NextScene", &Tarn_MainMenu::NextScene);
    t.Field("ChallengesScene", &Tarn_MainMenu::ChallengesScene);
    t.Field("RateUsLink", &Tarn_MainMenu::RateUsLink);
    t.Field("MoreGamesLink", &Tarn_MainMenu::MoreGamesLink);
    t.Field("PrivacyPolicyLink", &Tarn_MainMenu::PrivacyPolicyLink);
    t.Method("PlayBtn", &Tarn_MainMenu::PlayBtn);
    t.Method("ChallengesBtn", &Tarn_MainMenu::ChallengesBtn);
    t.Method("RemoveAds", &Tarn_MainMenu::RemoveAds);
    t.Method("Exit", &Tarn_MainMenu::Exit);
    t.Method("ResetSaveData", &Tarn_MainMenu::ResetSaveData);
    t.Method("RateUs", &Tarn_MainMenu::RateUs);
    t.Method("MoreFunBtn", &Tarn_MainMenu::MoreFunBtn);
    t.Method("PrivacyPolicy", &Tarn_MainMenu::PrivacyPolicy);
}

void Tarn_MainMenu::Start() {
    // A previous scene may have left the game paused.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    GameManager::LoadSaveOnce();
    ads::LogEvents::Instance().EventStarted("MainMenu:Started", "MainMenu:Started", "Started");
}

void Tarn_MainMenu::PlayBtn() { StartLoading(NextScene); }

void Tarn_MainMenu::ChallengesBtn() { StartLoading(ChallengesScene); }

// A second press starts the bar again from empty.
void Tarn_MainMenu::StartLoading(Scenes scene) {
    leavingTo_ = scene;
    if (menu_UI.fillBar) menu_UI.fillBar->fillLevel = 0;
    if (menu_UI.loadingPanel) menu_UI.loadingPanel->SetShown(true);
    fillNow = true;
    ads::LogEvents::Instance().EventCompleted("MainMenu:Completed", "MainMenu:Completed", "Completed");
}

void Tarn_MainMenu::Update() {
    if (opening_.Failed()) {
        // The scene is not in this build: the menu comes back instead of a full bar for ever.
        if (menu_UI.loadingPanel) menu_UI.loadingPanel->SetShown(false);
        return;
    }
    if (!fillNow || !menu_UI.fillBar) return;
    if (!FillBar(*menu_UI.fillBar, engine::Time::frameTime(), 4)) return;
    fillNow = false;
    opening_.Open(leavingTo_, SceneLoad::immediate);
}

void Tarn_MainMenu::RemoveAds() {
    core::Helper::RemoveAds();
    core::Tarn_SaveLoad::SaveProgress();
}

void Tarn_MainMenu::Exit() { engine::App::Quit(); }

// With the file gone the load starts a new game: default record, saved at once. The sound switches go
// back to on with it.
void Tarn_MainMenu::ResetSaveData() {
    core::Tarn_SaveLoad::DeleteProgress();
    core::Tarn_SaveLoad::LoadProgress();
    ApplyAudioSettings();
}

void Tarn_MainMenu::RateUs() { engine::App::OpenURL(RateUsLink); }
void Tarn_MainMenu::MoreFunBtn() { engine::App::OpenURL(MoreGamesLink); }
void Tarn_MainMenu::PrivacyPolicy() { engine::App::OpenURL(PrivacyPolicyLink); }

}  // namespace flow

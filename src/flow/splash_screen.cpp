/*
 * Prepares the game on the first visit, then runs a timed bar and leaves. Start sets fillNow and
 * Update clears it when the bar is full, at which point the app either quits or opens the next
 * scene.
 */
#include "flow/splash_screen.h"

#include "core/games_info.h"
#include "core/save_load.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "flow/audio_settings.h"
#include "flow/game_manager.h"
#include "flow/screen_loading.h"

namespace flow {

void Describe(engine::RecordBuilder<SplashProperties>& r) {
    r.Field("splashImage", &SplashProperties::splashImage);
    r.Field("fillBar", &SplashProperties::fillBar);
    r.Field("waitTime", &SplashProperties::waitTime);
    r.Field("nextScene", &SplashProperties::nextScene);
}

STYLEDUEL_COMPONENT(Tarn_SplashScreen) {
    t.Field("splashProps", &Tarn_SplashScreen::splashProps);
}

void Tarn_SplashScreen::Start() {
    // A previous scene may have left the game paused.
    engine::Time::SetTimeScale(1);
    engine::SoundOutput::SetPause(false);
    // A later visit skips this, so the save is not loaded again over progress made in this run.
    if (!GameManager::Instance().Initialized) InitializeGame();
    if (splashProps.fillBar) splashProps.fillBar->fillLevel = 0;
    fillNow = true;
    engine::App::KeepDisplayAwake();
}

void Tarn_SplashScreen::Update() {
    if (!fillNow || !splashProps.fillBar) return;
    if (!FillBar(*splashProps.fillBar, engine::Time::frameTime(), splashProps.waitTime)) return;
    // Cleared before leaving, so an Update that still runs afterwards does not quit or load a
    // second time.
    fillNow = false;
    // Whatever the promotion feed has said by now decides; before it arrives the app moves on.
    if (core::GamesInfo::Instance().adsData.quitGame) {
        engine::Log("Closing at the end of the splash: the promotion feed says quitGame");
        engine::App::Quit();
    } else {
        LoadScene(splashProps.nextScene);
    }
}

void Tarn_SplashScreen::InitializeGame() {
    core::Tarn_SaveLoad::LoadProgress();
    ApplyAudioSettings();
    // This flag is what Start tests, so it is set once the load and the audio settings are done.
    GameManager::Instance().Initialized = true;
}

}  // namespace flow

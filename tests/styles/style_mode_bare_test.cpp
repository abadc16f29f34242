// A mode controller placed with none of its views, sounds, lists or helpers: every operation a scene or
// the driver can call skips what is missing and keeps going, and the judging and the leaving still end.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene_manager.h"
#include "engine/world.h"
#include "style_mode_fixture.h"
#include "styles/fashion_style.h"
#include "styles/indian_style.h"
#include "styles/red_carpet_style.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

template <class Mode>
class BareMode : public testing_support::EngineTest {};

TYPED_TEST_SUITE(BareMode, style_fixture::AllModes, style_fixture::ModeNames);

TYPED_TEST(BareMode, EveryOperationSkipsWhatIsMissing) {
    TempDataFolder data;
    auto* mode = engine::World::Get().CreateObject("Mode")->AddComponent<TypeParam>();
    this->Step(1);
    for (int i = -1; i <= 14; ++i) mode->SelectCategory(i);
    mode->SelectItem(0);
    mode->SelectItem(-3);
    mode->GetRewardedCoins();
    mode->OnRewardedVideoComplete();
    mode->UnlockEverything();
    mode->DressingDone();
    this->Run(8);
    EXPECT_EQ(mode->ResultsShown(), 1) << "judged without a judging bar";
    mode->AddCoins();
    mode->ShowFinalPanel();
    mode->RateUs();
    mode->Home();
    this->Run(5);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MyMainMenu") << "left without a loading bar";
}

}  // namespace

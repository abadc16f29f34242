// The offer wall on small scenes: offers hidden from the first frame and shown by EnableOfferWalls, the
// later of two taps deciding the reward, offers with neither panel nor button, and a coin boost with no
// gameplay controller in the scene.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ads/offer_wall.h"
#include "core/save_data.h"
#include "engine/log.h"
#include "engine/scene_loader.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "levels/game_controller.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

namespace {

using nlohmann::json;

// Builds a small scene for each test without an ads manager. The tests call RewardedVideoCompleted
// themselves in place of a finished video.
class OfferWall : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The save data and game manager are single shared instances that outlive a test.
        // Resetting them keeps coins or level state from leaking into the next one.
        core::SaveData::Instance() = core::SaveData();
        core::SaveData::Instance().Coins = 1000;
        flow::GameManager::Instance() = flow::GameManager();
        flow::GameManager::Instance().Initialized = true;
    }
    // Three offers - a skip, a coin boost, and one with neither panel nor button - and optionally a controller.
    void Build(bool withController) {
        // A "ref" names an object by its id, and "child" goes on from there by path. The order of
        // the offers matters, as they are addressed by index: 0 is the skip, 1 the coin boost, 2
        // the revive.
        json objects = json::parse(R"([
          {"name": "Skip", "id": "skip", "components": [{"type": "Button"}]},
          {"name": "Boost", "id": "boost", "children": [{"name": "Watch", "components": [{"type": "Button"}]}]},
          {"name": "Offers", "components": [{"type": "Tarn_OfferWall", "videosProperties": [
            {"rewardType": "skipLevel", "AdVideoBtn": {"ref": "skip"}},
            {"rewardType": "coinsBoost", "rewardPanel": {"ref": "boost"}, "AdVideoBtn": {"ref": "boost", "child": "Watch"}},
            {"rewardType": "revivePlayer"}]}]}])");
        if (withController)
            objects.push_back(json::parse(R"({"name": "Game", "components": [{"type": "Tarn_GameController"}]})"));
        engine::SceneBuild build = engine::SceneLoader::Build(json{{"objects", objects}});
        // Scene problems are collected instead of thrown, so they have to be checked here. The
        // assertion leaves only Build, not the test that called it.
        ASSERT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
        for (auto& root : build.roots) engine::World::Get().AddRoot(std::move(root));
        // The offers hide themselves during the first frame, so the tests start from a scene that
        // has already run once.
        Step(1);
    }
    // The result is dereferenced unchecked, so the path has to exist in the scene that Build made.
    static engine::SceneObject& At(const char* path) { return *engine::World::Get().FindPath(path); }
    static ads::Tarn_OfferWall& Wall() { return *At("Offers").FindComponent<ads::Tarn_OfferWall>(); }
    // Fires the button's click event directly, with no pointer input involved.
    static void Tap(const char* path) { At(path).FindComponent<ui::Button>()->onClick.Fire(); }

    TempDataFolder folder;
};

TEST_F(OfferWall, OffersHideAtStartAndShowWhenAsked) {
    Build(true);
    EXPECT_FALSE(At("Skip").isShown());
    EXPECT_FALSE(At("Boost").isShown());
    Wall().EnableOfferWalls();
    EXPECT_TRUE(At("Skip").isShown()) << "an offer without a panel shows its button";
    EXPECT_TRUE(At("Boost").isShown());
    EXPECT_TRUE(At("Boost/Watch").isShown());
}

TEST_F(OfferWall, TheLaterOfTwoTapsDecidesTheReward) {
    Build(true);
    // The coin boost pays the controller's total for the level. With 1000 coins in the save data,
    // a reward of 150 gives the 1150 checked below.
    At("Game").FindComponent<levels::Tarn_GameController>()->totalReward = 150;
    Wall().EnableOfferWalls();
    Tap("Skip");
    // Replaces the choice made by the first tap. Only one offer is remembered, so the completion
    // pays the boost and the skip is forgotten.
    Tap("Boost/Watch");
    EXPECT_TRUE(LogHasLineStartingWith("MyAdsManager Instance Not Found !"));
    Wall().RewardedVideoCompleted();
    EXPECT_EQ(core::SaveData::Instance().Coins, 1150);
    EXPECT_FALSE(LogHasLineStartingWith("Skip Level"));
    EXPECT_FALSE(At("Boost").isShown());
    EXPECT_FALSE(At("Skip").isShown());
}

TEST_F(OfferWall, AnOfferWithNeitherPanelNorButtonIsSkippedButStillPays) {
    Build(true);
    Wall().EnableOfferWalls();
    // Index 2 is the offer with no panel and no button. Showing, hiding and paying the offers all
    // have to step over its empty references.
    Wall().ShowRewardedVideo(2);
    Wall().RewardedVideoCompleted();
    EXPECT_TRUE(LogHasLineStartingWith("Revive Player"));
    EXPECT_EQ(core::SaveData::Instance().Coins, 1000) << "nothing was failed, so nothing is revived";
    EXPECT_FALSE(At("Boost").isShown());
}

// The boost reads its amount from the controller, so without one there is nothing to add. The
// offers must still be put away, or the player could tap them again.
TEST_F(OfferWall, ACoinBoostWithNoControllerGrantsNothingAndHidesTheOffers) {
    Build(false);
    Wall().EnableOfferWalls();
    Tap("Boost/Watch");
    Wall().RewardedVideoCompleted();
    EXPECT_EQ(core::SaveData::Instance().Coins, 1000);
    EXPECT_FALSE(At("Boost").isShown());
    EXPECT_FALSE(At("Skip").isShown());
}

}  // namespace

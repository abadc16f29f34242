// The boutique's rules in the shipped gameplay scene: an item of the asked kind serves a client, the very
// item is a perfect match, another kind is handed back; the client wears what she was given; counters
// fill one after another; serving the last client completes the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera2d.h"
#include "level_scene_fixture.h"
#include "levels/boutique_client.h"
#include "levels/boutique_level.h"

namespace {

class Boutique : public LevelSceneTest {
protected:
    void PlayLevel(int level) {
        SaveData::Instance() = SaveData();
        GameManager::Instance().Initialized = true;
        GameManager::Instance().selectedLevel = level;
        ASSERT_TRUE(engine::SceneManager::LoadNow("MyGamePlay"));
        Step(1);
        if (At("Canvas/Instruction").isShown()) Tap("Canvas/Instruction/Card/Start");
    }
    static engine::Vec2 Screen(const engine::SceneObject& o) {
        const engine::Vec3 p = engine::Camera2D::main()->WorldToScreen(o.position());
        return {p.x, p.y};
    }
    // Drags rack card n (1-based) onto the client at `clientIndex` among the clients present.
    static void Give(int card, int clientIndex = 0) {
        const engine::SceneObject& from = At("Boutique/Rack/Card" + std::to_string(card));
        const engine::SceneObject& to = *At("Boutique/Clients").children()[static_cast<std::size_t>(clientIndex)];
        ui::PointerInput::Press(Screen(from));
        ui::PointerInput::Move(Screen(to));
        ui::PointerInput::Release(Screen(to));
        Step(1);
    }
    static std::size_t Clients() { return At("Boutique/Clients").children().size(); }
    static BoutiqueClient& Client(int i) {
        return *At("Boutique/Clients").children()[static_cast<std::size_t>(i)]->FindComponent<BoutiqueClient>();
    }
    static std::string Toast() { return Get<ui::Text>("Canvas/Toast").text; }
};

TEST_F(Boutique, TheAskedKindServesTheVeryItemIsPerfectAnotherKindIsHandedBack) {
    PlayLevel(3);  // level 4: two hairs and two long dresses that look alike; the first client wants hair 08
    Run(1.1f);
    ASSERT_EQ(Clients(), 1u);
    EXPECT_EQ(Client(0).wanted(), 1);
    Give(3);  // a long dress
    EXPECT_EQ(Toast(), "Not that one!");
    EXPECT_TRUE(Client(0).waiting());
    Give(1);  // hair 04: the right kind, not the one she showed
    EXPECT_EQ(Toast(), "She likes it!");
    EXPECT_EQ(GameManager::Instance().totalKills, 1);
    EXPECT_EQ(GameManager::Instance().objectivesAchieved, 0);
    EXPECT_FALSE(Client(0).waiting());
    engine::SceneObject& hair = At("Boutique/Clients/Client/Wear/hair");
    EXPECT_TRUE(hair.isShown());
    EXPECT_EQ(hair.FindComponent<engine::WorldSprite>()->sprite.path, "sprites/fashion/hair/04.png");
    EXPECT_EQ(Get<ui::Text>("Canvas/ServedPlate/Served").text, "1 / 6");
    EXPECT_EQ(At("Boutique/Rack/Card1").localOffset.x, -340) << "the card went back to the rack";
    // The second counter has its own client meanwhile; she wants the second long dress.
    Run(2);
    ASSERT_EQ(Clients(), 1u) << "the first client left";
    EXPECT_EQ(Client(0).wanted(), 3);
    Give(4);
    EXPECT_EQ(Toast(), "Perfect match!");
    EXPECT_EQ(GameManager::Instance().objectivesAchieved, 1);
}

TEST_F(Boutique, ServingTheLastClientCompletesTheLevelAndStopsTheClock) {
    PlayLevel(0);  // the dress, the hair, the shoes
    for (int card : {2, 1, 3}) {
        Run(4);
        ASSERT_EQ(Clients(), 1u);
        Give(card);
    }
    EXPECT_TRUE(GameManager::Instance().showStats);
    Run(3);
    EXPECT_TRUE(At("Canvas/CompletePanel").isShown());
    // The tick under way may still land; none after it.
    const std::string clock = Get<ui::Text>("Canvas/TimerPlate/Time").text;
    Run(5);
    EXPECT_EQ(Get<ui::Text>("Canvas/TimerPlate/Time").text, clock);
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
}

}  // namespace

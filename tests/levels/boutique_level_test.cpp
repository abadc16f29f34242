// The boutique's rules in the shipped gameplay scene: an item of the asked kind serves a client, the very
// item is a perfect match, another kind is handed back and costs seconds and her perfect match; the
// client wears what she was given over her own look; counters fill one after another; serving the last
// client completes the level and keeps its stars; dropping everything on everyone never earns a perfect
// level.
#include <gtest/gtest.h>

#include <string>

#include "core/save_load.h"
#include "engine/camera/camera2d.h"
#include "level_scene_fixture.h"
#include "levels/boutique_client.h"
#include "levels/boutique_level.h"
#include "levels/game_controller.h"
#include "levels/reward_formula.h"

namespace {

class Boutique : public LevelSceneTest {
protected:
    void PlayLevel(int level) {
        core::SaveData::Instance() = core::SaveData();
        flow::GameManager::Instance().Initialized = true;
        flow::GameManager::Instance().selectedLevel = level;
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
    static levels::BoutiqueClient& Client(int i) {
        return *At("Boutique/Clients").children()[static_cast<std::size_t>(i)]->FindComponent<levels::BoutiqueClient>();
    }
    static std::string Toast() { return Get<ui::Text>("Canvas/Toast").text; }
    static std::string Clock() { return Get<ui::Text>("Canvas/TimerPlate/Time").text; }
    static levels::Tarn_GameController& Controller() { return Get<levels::Tarn_GameController>("GameController"); }
    static const levels::BoutiqueLevel& Level(int level) {
        return *At("Boutique/Levels/Level" + std::string(level < 9 ? "0" : "") + std::to_string(level + 1))
                    .FindComponent<levels::BoutiqueLevel>();
    }
};

TEST_F(Boutique, TheAskedKindServesTheVeryItemIsPerfectAnotherKindIsHandedBack) {
    PlayLevel(3);  // level 4: two hairs and two long dresses that look alike; the first client wants hair 08
    Run(1.1f);
    ASSERT_EQ(Clients(), 1u);
    EXPECT_EQ(Client(0).wanted(), 1);
    Give(3);  // a long dress
    EXPECT_EQ(Toast(), "Not that one! -3 s");
    EXPECT_TRUE(Client(0).waiting());
    Give(1);  // hair 04: the right kind, not the one she showed
    EXPECT_EQ(Toast(), "She likes it!");
    EXPECT_EQ(flow::GameManager::Instance().totalKills, 1);
    EXPECT_EQ(flow::GameManager::Instance().objectivesAchieved, 0);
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
    EXPECT_EQ(flow::GameManager::Instance().objectivesAchieved, 1);
}

TEST_F(Boutique, AWrongKindCostsSecondsOnTheClockAndThatClientsPerfectMatch) {
    PlayLevel(0);  // the dress, the hair, the shoes; the first client wants the dress (card 2)
    Run(1.1f);
    ASSERT_EQ(Clients(), 1u);
    const int before = Controller().remainingSeconds();
    Give(1);  // hair
    EXPECT_EQ(Controller().remainingSeconds(), before - 3);
    EXPECT_EQ(Get<ui::Text>("Canvas/TimerPlate/Penalty").text, "-3 s");
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    EXPECT_EQ(Clock(), two((before - 3) / 60) + " : " + two((before - 3) % 60)) << "the clock shows it at once";
    Give(2);  // the very dress she asked for, after a wrong one: served, not perfect
    EXPECT_EQ(Toast(), "She likes it!");
    EXPECT_EQ(flow::GameManager::Instance().objectivesAchieved, 0);
    EXPECT_EQ(flow::GameManager::Instance().totalKills, 1);
    Run(1.6f);
    EXPECT_EQ(Get<ui::Text>("Canvas/TimerPlate/Penalty").text, "") << "the cost shows for a moment";
    // The next client is new: her own perfect match is still to be had.
    Run(3);
    ASSERT_EQ(Clients(), 1u);
    Give(1);
    EXPECT_EQ(Toast(), "Perfect match!");
}

TEST_F(Boutique, AWrongDropThatUsesUpTheClockFailsTheLevel) {
    PlayLevel(0);
    Run(1.1f);
    ASSERT_EQ(Clients(), 1u);
    Controller().TakeTime(Controller().remainingSeconds() - 2);
    Give(1);
    EXPECT_EQ(Controller().remainingSeconds(), 0);
    Run(3);
    EXPECT_TRUE(At("Canvas/FailPanel").isShown());
}

// Every client arrives in a look of her own and keeps it, with the served item put on over it: a long
// dress takes off her top and jeans.
TEST_F(Boutique, AClientWearsHerOwnLookAndTheServedItemGoesOnOverIt) {
    PlayLevel(0);
    Run(1.1f);
    ASSERT_EQ(Clients(), 1u);
    engine::SceneObject& wear = At("Boutique/Clients/Client/Wear");
    int worn = 0;
    for (const auto& layer : wear.children()) worn += layer->isShown() ? 1 : 0;
    EXPECT_GE(worn, 3) << "she comes dressed, not in underwear";
    Give(2);  // the long dress
    EXPECT_TRUE(wear.Child("long_dress")->isShown());
    EXPECT_EQ(wear.Child("long_dress")->FindComponent<engine::WorldSprite>()->sprite.path,
              "sprites/fashion/long_dress/02.png");
    for (const char* off : {"short_dress", "long_jeans", "short_jeans"})
        EXPECT_FALSE(wear.Child(off)->isShown()) << off;
    EXPECT_TRUE(wear.Child("hair")->isShown()) << "the rest of her look stays";
}

TEST_F(Boutique, AllPerfectWithTimeLeftEarnsThreeStarsAndABetterScoreIsKept) {
    core::SaveData::Instance() = core::SaveData();
    PlayLevel(0);
    for (int card : {2, 1, 3}) {
        Run(4);
        ASSERT_EQ(Clients(), 1u);
        Give(card);
    }
    ASSERT_TRUE(flow::GameManager::Instance().showStats);
    EXPECT_EQ(levels::StoredStars(core::SaveData::Instance().LevelStars, 0), 3);
    const auto file = ReadFile(core::Tarn_SaveLoad::FilePath());
    EXPECT_NE(file.find("\"LevelStars\": [\n        3"), std::string::npos) << file;
}

// Dropping every rack item on every client, in rack order, until the level ends: the wrong drops cost
// time and perfect matches, so no level or event ends with every client a perfect match (and three stars).
TEST_F(Boutique, DroppingEverythingOnEveryoneNeverEarnsAPerfectLevel) {
    PlayLevel(0);
    const auto levels = static_cast<int>(Controller().gameplay_Level_Props.size());  // the ten levels and the events
    ASSERT_EQ(levels, 15);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        PlayLevel(level);
        const auto clients = static_cast<std::int32_t>(Level(level).requests.size());
        const auto cards = static_cast<int>(Level(level).items.size());
        for (int tick = 0; tick < 600 && !flow::GameManager::Instance().showStats; ++tick) {
            Run(0.25f);
            for (std::size_t c = 0; c < Clients(); ++c)
                for (int card = 1; card <= cards && Client(static_cast<int>(c)).waiting(); ++card)
                    Give(card, static_cast<int>(c));
        }
        ASSERT_TRUE(flow::GameManager::Instance().showStats) << "the level ended";
        Run(3);
        const bool failed = At("Canvas/FailPanel").isShown();
        EXPECT_TRUE(failed || flow::GameManager::Instance().objectivesAchieved < clients)
            << flow::GameManager::Instance().objectivesAchieved << " of " << clients << " perfect";
        EXPECT_LT(levels::StoredStars(core::SaveData::Instance().LevelStars, level), 3);
    }
}

TEST_F(Boutique, ServingTheLastClientCompletesTheLevelAndStopsTheClock) {
    PlayLevel(0);  // the dress, the hair, the shoes
    for (int card : {2, 1, 3}) {
        Run(4);
        ASSERT_EQ(Clients(), 1u);
        Give(card);
    }
    EXPECT_TRUE(flow::GameManager::Instance().showStats);
    Run(3);
    EXPECT_TRUE(At("Canvas/CompletePanel").isShown());
    // The tick under way may still land; none after it.
    const std::string clock = Get<ui::Text>("Canvas/TimerPlate/Time").text;
    Run(5);
    EXPECT_EQ(Get<ui::Text>("Canvas/TimerPlate/Time").text, clock);
    EXPECT_EQ(core::SaveData::Instance().LevelsUnlocked, 2);
}

}  // namespace

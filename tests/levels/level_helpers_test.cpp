// The level helpers on small scenes of their own: the spawner's turns over templates and points, a
// dragged object's rest position and drop, and the tutorial's acknowledgements in and out of order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera/camera2d.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/ui/pointer_input.h"
#include "engine/world.h"
#include "levels/drag.h"
#include "levels/drop_target.h"
#include "levels/enemy_spawner.h"
#include "levels/game_tutorial.h"
#include "support/engine_fixture.h"

namespace {

using nlohmann::json;
using engine::Vec3;

// Hears what is dropped on it.
class DropCounter : public engine::Component, public levels::DropTarget {
public:
    int drops = 0;
    void OnDrop(levels::Drag&) override { ++drops; }
};
// Lets scene text create the component by its type name, as the Target object of the drag scene
// does.
STYLEDUEL_TEST_COMPONENT(DropCounter) {}

class LevelHelpers : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Pointer state is shared by the whole process, so a press left over from another test
        // would otherwise reach this scene.
        ui::PointerInput::Reset();
    }
    static void Build(const std::string& objects) {
        // Callers pass only the array of objects; the enclosing document is added here.
        engine::SceneBuild build = engine::SceneLoader::Build(json::parse("{\"objects\": " + objects + "}"));
        ASSERT_TRUE(build.problems.empty()) << ::testing::PrintToString(build.problems);
        for (auto& root : build.roots) engine::World::Get().AddRoot(std::move(root));
        // One frame lets the new components start, so a test can look at their first state at
        // once, such as the tutorial's first message.
        Step(1);
    }
    template <class T>
    static T& Get(const char* path) {
        engine::SceneObject* o = engine::World::Get().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->FindComponent<T>();
    }
    // Names of the copies the last spawn made, with where each stands.
    static std::vector<std::pair<std::string, float>> Spawned(const levels::MyEnemySpawner& s) {
        // The x coordinate alone tells the places apart: the points stand at 1, 2 and 3, and the
        // templates that are given a position stand at negative x.
        std::vector<std::pair<std::string, float>> out;
        for (const auto& copy : s.spawned) out.emplace_back(copy->name(), copy->position().x);
        return out;
    }
};

// The template positions differ from the spawn points, so a copy's x shows whether it was moved to
// a point or left in place. The text is not usable as it stands: SpawnerScene fills in the second
// robot and gives the points the ids that spawnPoint refers to.
constexpr const char* kSpawnerScene = R"([
  {"name": "P1", "position": [1, 0, 0]}, {"name": "P2", "position": [2, 0, 0]}, {"name": "P3", "position": [3, 0, 0]},
  {"name": "Spawner", "components": [{"type": "MyEnemySpawner",
    "robotPrefabs": [{"name": "RobotA", "position": [-5, 0, 0]}, %ROBOT2%],
    "vehiclePrefabs": [{"name": "Van", "position": [-9, 0, 0]}],
    "animalPrefabs": [{"name": "Cat", "position": [-7, 0, 0]}],
    "spawnPoint": [{"ref": "p1"}, {"ref": "p2"}, {"ref": "p3"}]}]}
])";

std::string SpawnerScene(const std::string& robot2) {
    std::string scene = kSpawnerScene;
    // 8 is the length of the marker %ROBOT2%. The replacement must be a whole JSON value, either
    // an object or null.
    scene.replace(scene.find("%ROBOT2%"), 8, robot2);
    for (const char* p : {"P1", "P2", "P3"}) {
        const std::string name = std::string("\"name\": \"") + p + "\"";
        // Adds an id after each point's name, made from its digit: P1 gets p1, which the spawner's
        // first reference then finds.
        scene.replace(scene.find(name), name.size(), name + ", \"id\": \"p" + std::string(1, p[1]) + "\"");
    }
    return scene;
}

TEST_F(LevelHelpers, SpawnerTakesTemplatesAndPointsInTurn) {
    Build(SpawnerScene(R"({"name": "RobotB"})"));
    auto& spawner = Get<levels::MyEnemySpawner>("Spawner");
    // The arguments count robots, vehicles and animals. Robots alternate A, B, A over points 1, 2,
    // 3; the points then wrap, so the two cats stand at 1 and 2.
    spawner.Spawn(3, 0, 2);
    const std::vector<std::pair<std::string, float>> expected = {
        {"RobotA", 1}, {"RobotB", 2}, {"RobotA", 3}, {"Cat", 1}, {"Cat", 2}};
    EXPECT_EQ(Spawned(spawner), expected);
    // Five copies took five points, and 5 modulo 3 leaves 2. The template index is back at 0, so
    // the next call starts with RobotA again, but at the third point.
    EXPECT_EQ(spawner.spawnIndex, 0);
    EXPECT_EQ(spawner.spawnPointIndex, 2) << "points go on in turn across calls";
    spawner.Spawn(1, 1, 0);
    // Only the second call's copies are listed, so spawned is replaced by each call and does not
    // grow.
    EXPECT_EQ(Spawned(spawner), (std::vector<std::pair<std::string, float>>{{"RobotA", 3}, {"Van", -9}}))
        << "vehicles stay where their template stands";
}

TEST_F(LevelHelpers, AMissingTemplateEndsTheUsefulPartOfTheCall) {
    Build(SpawnerScene("null"));
    auto& spawner = Get<levels::MyEnemySpawner>("Spawner");
    // The first turn makes RobotA and the second meets the null template. The third would come
    // round to RobotA again, yet no copy follows.
    spawner.Spawn(3, 0, 0);
    EXPECT_EQ(Spawned(spawner), (std::vector<std::pair<std::string, float>>{{"RobotA", 1}}));
}

// A camera showing 10 world units across 1080 reference pixels: one unit is 108 pixels, the world origin
// at the centre of the screen.
constexpr const char* kDragScene = R"([
  {"name": "Camera", "components": [{"type": "Camera2D", "size": 8.888889}]},
  {"name": "Target", "position": [3, 0, 0], "components": [{"type": "CollisionBox", "size": [2, 2]}, {"type": "DropCounter"}]},
  {"name": "Shelf", "position": [0, -4, 0], "children": [
    {"name": "Item", "position": [-3, 0, 0], "components": [{"type": "CollisionBox", "size": [1, 1]},
       {"type": "Drag", "isCanvasObject": true, "MouseDownIndicator": {"child": "Down"}}],
     "children": [{"name": "Down", "shown": false}]}]}
])";

// Needs a main camera in the scene, so Build must have run first.
engine::Vec2 ScreenOf(Vec3 world) {
    const Vec3 p = engine::Camera2D::main()->WorldToScreen(world);
    return {p.x, p.y};
}

// Presses at one world point and moves to the other in four equal steps, leaving the finger down.
// The caller must release and process again to end the drag. From (-3, -4) to (3, 0) the moves
// pass (-1.5, -3), (0, -2) and (1.5, -1).
void DragFromTo(Vec3 from, Vec3 to) {
    ui::PointerInput::Press(ScreenOf(from));
    for (int i = 1; i <= 4; ++i) ui::PointerInput::Move(ScreenOf(from + (to - from) * (i / 4.0f)));
    ui::PointerInput::Process();
}

TEST_F(LevelHelpers, ADraggedItemFollowsTheFingerIsDroppedOnTheTargetAndReturnsToRest) {
    Build(kDragScene);
    engine::SceneObject& item = *engine::World::Get().FindPath("Shelf/Item");
    // The item's offset of -3, 0 is relative to the shelf at 0, -4, so the finger has to press at
    // -3, -4 in the world.
    DragFromTo({-3, -4, 0}, {3, 0, 0});
    EXPECT_NEAR(item.position().x, 3, 0.01);
    EXPECT_NEAR(item.position().y, 0, 0.01);
    EXPECT_TRUE(engine::World::Get().FindPath("Shelf/Item/Down")->isShown()) << "the held look shows";
    ui::PointerInput::Release(ScreenOf({3, 0, 0}));
    ui::PointerInput::Process();
    EXPECT_EQ(Get<DropCounter>("Target").drops, 1);
    // The rest position is checked as an offset from the parent, not as a place in the world.
    EXPECT_EQ(item.localOffset, (Vec3{-3, 0, 0}));
    EXPECT_FALSE(engine::World::Get().FindPath("Shelf/Item/Down")->isShown());
    // Let go over nothing: no drop, back at rest.
    DragFromTo({-3, -4, 0}, {-1, 2, 0});
    // The target's box covers x from 2 to 4 and y from -1 to 1, so this point is clear of it.
    ui::PointerInput::Release(ScreenOf({-1, 2, 0}));
    ui::PointerInput::Process();
    EXPECT_EQ(Get<DropCounter>("Target").drops, 1);
    EXPECT_EQ(item.localOffset, (Vec3{-3, 0, 0}));
}

TEST_F(LevelHelpers, TheRestPositionIsTheFirstPressesAndDeactivationReturnsThere) {
    Build(kDragScene);
    engine::SceneObject& item = *engine::World::Get().FindPath("Shelf/Item");
    auto& drag = Get<levels::Drag>("Shelf/Item");
    // Never pressed: deactivating leaves it where it was put.
    item.localOffset = {-2, 0, 0};
    // Without a press no rest position has been recorded, so hiding the item must not send it to
    // some default place.
    item.SetShown(false);
    item.SetShown(true);
    EXPECT_EQ(item.localOffset, (Vec3{-2, 0, 0}));
    // Puts the item back before the first press, because that press records the offset it will
    // later return to.
    item.localOffset = {-3, 0, 0};
    DragFromTo({-3, -4, 0}, {0, 0, 0});
    drag.restPos = false;  // stays where it is let go
    ui::PointerInput::Release(ScreenOf({0, 0, 0}));
    ui::PointerInput::Process();
    // The press has to start at the origin, where the last drag left the item, and it must not
    // record that place as the new rest.
    DragFromTo({0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(drag.InitialPosition, (engine::Vec2{-3, 0})) << "the second press keeps the first rest position";
    ui::PointerInput::Release(ScreenOf({1, 1, 0}));
    ui::PointerInput::Process();
    // Returns the item to rest even though restPos is off. It was let go at 1, 1 in the world, an
    // offset of 1, 5 from the shelf, and ends at -3, 0.
    drag.DisableObjects();
    EXPECT_FALSE(item.isShown());
    EXPECT_TRUE(drag.taskDone);
    EXPECT_EQ(item.localOffset, (Vec3{-3, 0, 0}));
}

// The panel and its messages all start hidden, so whatever Shown reports was turned on by the
// tutorial.
constexpr const char* kTutorialScene = R"([
  {"name": "Panel", "id": "panel", "shown": false, "children": [
    {"name": "M1", "shown": false}, {"name": "M2", "shown": false}, {"name": "M3", "shown": false}]},
  {"name": "Tutorial", "components": [{"type": "GameTutorial", "MsgPanel": {"ref": "panel"},
    "Instruction": [{"ref": "panel", "child": "M1"}, {"ref": "panel", "child": "M2"}, {"ref": "panel", "child": "M3"}]}]}
])";

// Sums up the tutorial's state in one string, such as "panel M1", or "-" when all is hidden.
// Adding 6 to the path skips "Panel/".
std::string Shown() {
    std::string out = engine::World::Get().FindPath("Panel")->isShown() ? "panel" : "-";
    for (const char* m : {"Panel/M1", "Panel/M2", "Panel/M3"})
        if (engine::World::Get().FindPath(m)->isShown()) out += std::string(" ") + (m + 6);
    return out;
}

TEST_F(LevelHelpers, TutorialStepsAreAcknowledgedInOrderWithAPauseBetween) {
    Build(kTutorialScene);
    auto& tutorial = Get<levels::GameTutorial>("Tutorial");
    EXPECT_EQ(Shown(), "panel M1");
    // The argument is the number of the step being acknowledged, counted from one, not the step to
    // show. Step 1 is still open, so 2 changes nothing.
    tutorial.ShowInstruction(2);
    EXPECT_EQ(Shown(), "panel M1") << "out of turn";
    tutorial.ShowInstruction(1);
    EXPECT_EQ(Shown(), "-");
    tutorial.ShowInstruction(2);
    // 2.9 and then 0.2 seconds fall on either side of the three-second pause between steps.
    Run(2.9f);
    EXPECT_EQ(Shown(), "-") << "an acknowledgement in the gap counts for nothing";
    Run(0.2f);
    EXPECT_EQ(Shown(), "panel M2");
    tutorial.ShowInstruction(2);
    Run(3.1f);
    EXPECT_EQ(Shown(), "panel M3");
    tutorial.ShowInstruction(3);
    // Longer than the pause, so a further message would have had time to appear.
    Run(5);
    EXPECT_EQ(Shown(), "-") << "the last acknowledgement ends the tutorial";
    // There are only three messages; a number past the last must be harmless.
    tutorial.ShowInstruction(4);
    Run(5);
    EXPECT_EQ(Shown(), "-");
}

}  // namespace

// The level template's 2D pieces: camera conversions between world units and output pixels, box
// colliders and their queries, trigger enter/exit notifications, and object templates held in fields.
#include <string>
#include <vector>

#include "engine/camera/camera2d.h"
#include "engine/physics/physics2d.h"
#include "engine/prefab.h"
#include "engine/registry.h"
#include "engine/scene_loader.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

using Physics2DTest = testing_support::EngineTest;

// Checks the engine's 2D pieces by building small scenes in the live world and querying them.
// Colliders come from Box, which returns a pointer into the world, so a test moves or disables one
// directly through it. Trigger reports reach TriggerLog components while Step runs frames, and
// land in one shared events list that the trigger test empties between phases. The template test
// goes through SceneLoader and Registry instead, and has to reset the loader's templates when it
// ends.
TEST_F(Physics2DTest, CameraConvertsBetweenWorldAndScreen) {
    SceneObject* o = World::Get().CreateObject("Main Camera");
    o->localOffset = {2, 1, -10};
    auto* cam = o->AddComponent<Camera2D>();
    cam->size = 5;
    struct Case { Size output; Vec3 world; Vec3 screen; };
    // With size 5 the output's height covers 10 world units, so 1920 pixels give 192 per unit and
    // 400 pixels give 40. In the last case x -8 is 10 units left of the camera: 400 - 10 * 40 = 0.
    // Screen z is the distance from the camera's own z: 0 - (-10) = 10.
    const Case cases[] = {
        {{1080, 1920}, {2, 1, 0}, {540, 960, 10}},                 // the camera's own point is the centre
        {{1080, 1920}, {2, 6, 0}, {540, 0, 10}},                   // `size` above it is the top edge
        {{1080, 1920}, {2 + 5 * 1080.0f / 1920, -4, 0}, {1080, 1920, 10}},  // bottom-right corner
        {{800, 400}, {-8, 1, -10}, {0, 200, 0}},                   // a wide output shows more width
    };
    for (const Case& c : cases) {
        Vec3 s = cam->WorldToScreen(c.world, c.output);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        // The depth in s.z is what brings world z back, so it has to be passed along with x and y.
        Vec3 back = cam->ScreenToWorld(s, c.output);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    }
    EXPECT_EQ(Camera2D::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera2D::main(), nullptr);
}

TEST_F(Physics2DTest, AMinimumWidthKeepsAReferenceLayoutWholeOnTallScreens) {
    auto* cam = World::Get().CreateObject("Main Camera")->AddComponent<Camera2D>();
    cam->size = 960;
    cam->minWidth = 1080;
    struct Case { Size output; Vec3 world; Vec3 screen; };
    // The scale is the smaller of height / 1920 and width / 1080. At 1080x2340 the height alone
    // would give 1.21875 pixels per unit and show just 886 units across, so the width decides with
    // 1, and y is 1170 + 770 = 1940. At 1536x2048 the height gives 1.0667, and y is 1024 + 770 *
    // 1.0667 = 1845.33.
    const Case cases[] = {
        {{1080, 1920}, {540, 960, 0}, {1080, 0, 0}},     // the reference screen: as without a minimum
        {{1080, 2340}, {540, -770, 0}, {1080, 1940, 0}}, // taller: the width stays, more height shows
        {{1536, 2048}, {0, -770, 0}, {768, 1845.33f, 0}}, // wider: the height decides, as without one
    };
    for (const Case& c : cases) {
        const Vec3 s = cam->WorldToScreen(c.world, c.output);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f) << c.output.w << "x" << c.output.h;
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f) << c.output.w << "x" << c.output.h;
    }
}

CollisionBox* Box(const char* name, Vec3 at, Vec2 size, bool trigger = false) {
    SceneObject* o = World::Get().CreateObject(name);
    o->localOffset = at;
    auto* c = o->AddComponent<CollisionBox>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

TEST_F(Physics2DTest, ColliderBoundsAndQueries) {
    CollisionBox* a = Box("A", {0, 0, 0}, {2, 2});
    CollisionBox* b = Box("B", {1.5f, 0, 0}, {2, 2});
    CollisionBox* c = Box("C", {10, 0, 0}, {1, 1});
    c->offset = {1, 0};
    c->sceneObject().localScale = {2, 2, 1};  // centre at 12, half-size 1
    struct Case { const CollisionBox* x; const CollisionBox* y; bool overlap; };
    // A spans x -1 to 1 and B 0.5 to 2.5, so they share 0.5 to 1; C spans 11 to 13, clear of both.
    for (Case k : {Case{a, b, true}, Case{a, c, false}, Case{b, c, false}}) EXPECT_EQ(k.x->Overlaps(*k.y), k.overlap);
    EXPECT_TRUE(c->OverlapPoint({12.9f, 0.9f}));
    // 10.5 would be a hit if the offset were ignored (box 9 to 11) or applied without the scale
    // (10 to 12).
    EXPECT_FALSE(c->OverlapPoint({10.5f, 0}));

    // x 1 is exactly A's right edge and inside B. The query below lists A as well, so an edge
    // counts as a hit.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), b) << "the latest enabled collider wins";
    std::vector<CollisionBox*> hits;
    Physics2D::OverlapPointAll({1, 0}, hits);
    EXPECT_EQ(hits, (std::vector<CollisionBox*>{a, b}));
    b->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), a) << "a disabled collider is not hit";
    hits.clear();
    Physics2D::OverlapBox({{9, -1}, {20, 1}}, hits);
    EXPECT_EQ(hits, (std::vector<CollisionBox*>{c}));
}

std::vector<std::string> events;

// Logs its own name, a sign and the other's name: "Toy+Basket" is Toy being told that Basket was
// entered. With a log on both sides the list also shows the order in which the two are told.
class TriggerLog : public Component, public TriggerListener2D {
public:
    void OnTriggerEnter2D(CollisionBox& other) override { events.push_back(sceneObject().name() + "+" + other.sceneObject().name()); }
    void OnTriggerExit2D(CollisionBox& other) override { events.push_back(sceneObject().name() + "-" + other.sceneObject().name()); }
};

TEST_F(Physics2DTest, TriggersReportEnterAndExitOnce) {
    events.clear();
    CollisionBox* dragged = Box("Toy", {-5, 0, 0}, {1, 1});
    dragged->sceneObject().AddComponent<TriggerLog>();
    CollisionBox* target = Box("Basket", {0, 0, 0}, {2, 2}, true);
    target->sceneObject().AddComponent<TriggerLog>();
    CollisionBox* solid = Box("Wall", {0, 0, 0}, {2, 2});
    solid->sceneObject().AddComponent<TriggerLog>();
    Step(1);
    // Within a pair the collider created first is told first, here Basket before Wall.
    EXPECT_EQ(events, (std::vector<std::string>{"Basket+Wall", "Wall+Basket"})) << "a trigger over a solid box reports";
    events.clear();

    dragged->sceneObject().localOffset = {0.5f, 0, 0};
    // Toy now covers x 0 to 1, inside both Basket and Wall. Three frames must still give one entry
    // per side, as staying inside is not news.
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Toy+Basket", "Basket+Toy"})) << "two solid boxes never report";
    events.clear();
    dragged->sceneObject().localOffset = {5, 0, 0};
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Toy-Basket", "Basket-Toy"}));

    events.clear();
    dragged->sceneObject().localOffset = {0, 0, 0};
    Step(1);
    // The frame before this one has already reported the entry, so disabling while inside has an
    // overlap to end, and both sides hear the exit.
    dragged->SetEnabled(false);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Toy+Basket", "Basket+Toy", "Toy-Basket", "Basket-Toy"}));

    events.clear();
    dragged->SetEnabled(true);
    Step(1);
    World::Get().Destroy(&dragged->sceneObject());
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Toy+Basket", "Basket+Toy"})) << "a destroyed collider sends no exit";
}

struct Spawner : Component {
    std::vector<Prefab> prefabs;
};
STYLEDUEL_TEST_COMPONENT(Spawner) { t.Field("prefabs", &Spawner::prefabs); }

TEST_F(Physics2DTest, PrefabFieldsHoldTemplatesAndSpecsAndMakeCopies) {
    SceneLoader::SetShownTemplates(nlohmann::json::parse(
        R"({"Robot":{"name":"Robot","components":[{"type":"CollisionBox","size":[3,3]}]}})"));
    // The list holds the four forms an entry can take here: a template's name, a template with
    // overrides, a whole object written in place, and null.
    SceneBuild build = SceneLoader::Build(nlohmann::json::parse(R"({"objects":[{"name":"Spawner","components":[
        {"type":"Spawner","prefabs":["Robot", {"template":"Robot","name":"BigRobot","scale":[2,2,1]},
                                     {"name":"Crate","components":[{"type":"CollisionBox","isTrigger":true}]}, null]}]}]})"));
    ASSERT_TRUE(build.problems.empty()) << build.problems.front();
    SceneObject* root = World::Get().AddRoot(std::move(build.roots[0]));
    auto* spawner = root->FindComponent<Spawner>();
    ASSERT_EQ(spawner->prefabs.size(), 4u);
    // A null entry keeps its place in the list as an empty prefab, so the indexes of the others do
    // not shift.
    EXPECT_TRUE(spawner->prefabs[3].empty());
    EXPECT_EQ(spawner->prefabs[3].Clone(), nullptr);

    SceneObject* robot = spawner->prefabs[0].Clone();
    SceneObject* big = spawner->prefabs[1].Clone(root);
    SceneObject* crate = spawner->prefabs[2].Clone();
    ASSERT_TRUE(robot && big && crate);
    EXPECT_EQ(robot->FindComponent<CollisionBox>()->size, (Vec2{3, 3}));
    EXPECT_EQ(big->name(), "BigRobot");
    EXPECT_EQ(big->parent(), root);
    EXPECT_EQ(big->localScale, (Vec3{2, 2, 1}));
    EXPECT_TRUE(crate->FindComponent<CollisionBox>()->isTrigger);
    // One collider for each of the three copies: the templates held in the field add none of their
    // own.
    EXPECT_EQ(Physics2D::Colliders().size(), 3u) << "copies are live at once";

    const auto* field = Registry::Find("Spawner")->FindField("prefabs");
    // Writing the field back gives the short form it was read from, not the expanded template.
    EXPECT_EQ(field->write(*spawner)[0], "Robot");

    SceneBuild typo = SceneLoader::Build(nlohmann::json::parse(R"({"objects":[{"components":[
        {"type":"Spawner","prefabs":[{"name":"Crate","components":[{"type":"BoxColider2D"}]}, 7]}]}]})"));
    // Both bad entries are reported in one build: the unknown component type first, then the
    // number 7, which is no form of template.
    ASSERT_EQ(typo.problems.size(), 2u);
    EXPECT_NE(typo.problems[0].find("unknown component type BoxColider2D"), std::string::npos) << typo.problems[0];
    // The templates belong to the loader, not to this test's world, so they are emptied here to
    // keep Robot out of later tests.
    SceneLoader::SetShownTemplates(nlohmann::json::object());
}

}  // namespace

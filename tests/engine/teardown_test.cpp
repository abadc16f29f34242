// Tearing down a screen: whatever its size, nothing of it is found, watched or run after the switch, and its
// handlers ran in order; a screen of more objects than any the game ships is freed over the next frames, a
// bounded slice a frame, and a smaller one at once.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

struct Counts {
    int updates = 0, disabled = 0, destroyed = 0, freed = 0, started = 0;
    std::vector<std::string> order;  // of the handlers of components with a tag
};
Counts counts;

class TeardownProbe : public Component {
public:
    std::string tag;
    ~TeardownProbe() override { ++counts.freed; }
    void Start() override { ++counts.started; }
    void Update() override { ++counts.updates; }
    void OnDisabled() override {
        ++counts.disabled;
        if (!tag.empty()) counts.order.push_back(tag + ".OnDisabled");
    }
    void OnDestroy() override {
        ++counts.destroyed;
        if (!tag.empty()) counts.order.push_back(tag + ".OnDestroy");
    }
};
STYLEDUEL_TEST_COMPONENT(TeardownProbe) {}

// A plain component with no handlers of its own: only counted when freed.
class TeardownPlain : public Component {
public:
    ~TeardownPlain() override { ++counts.freed; }
};
STYLEDUEL_TEST_COMPONENT(TeardownPlain) {}

class Teardown : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counts = {};
    }
    // A screen root with `rows` children of ten objects each, a TeardownProbe on each child, a TeardownPlain on the rest.
    static SceneObject* Screen(int rows) {
        SceneObject* root = World::Get().CreateObject("Old");
        root->AddComponent<TeardownProbe>()->tag = "root";
        for (int r = 0; r < rows; ++r) {
            SceneObject* row = World::Get().CreateObject("Row", root);
            row->AddComponent<TeardownProbe>()->tag = r == 0 ? "row" : "";
            for (int i = 0; i < 9; ++i) World::Get().CreateObject("Cell", row)->AddComponent<TeardownPlain>();
        }
        return root;
    }
};

TEST_F(Teardown, ALargeScreenIsGoneAtTheSwitchAndFreedASliceAFrame) {
    constexpr int kRows = 2500;  // 25,001 objects: more than any screen the game ships
    SceneObject* kept = World::Get().CreateObject("Kept");
    World::Get().KeepAcrossLoads(kept);
    SceneObject* root = Screen(kRows);
    Handle<SceneObject> watchedRow(root->children()[7].get());
    Handle<Component> watchedCell(root->children()[7]->children()[0]->components()[0].get());
    Step(2);
    ASSERT_GT(counts.updates, 0);

    World::Get().DestroySceneObjects();  // what a scene switch does first
    EXPECT_EQ(World::Get().Find("Old"), nullptr);
    EXPECT_EQ(World::Get().Find("Cell"), nullptr);
    ASSERT_EQ(World::Get().roots().size(), 1u);
    EXPECT_EQ(World::Get().roots()[0].get(), kept);
    EXPECT_FALSE(watchedRow) << "handles read empty at once";
    EXPECT_FALSE(watchedCell);
    EXPECT_EQ(counts.disabled, kRows + 1);
    EXPECT_EQ(counts.destroyed, kRows + 1);
    EXPECT_EQ(counts.order, (std::vector<std::string>{"root.OnDisabled", "row.OnDisabled", "root.OnDestroy", "row.OnDestroy"}))
        << "the whole tree is disabled, parents first, before anything is destroyed";
    EXPECT_EQ(World::Get().waitingToBeFreed(), 10u * kRows + 1);
    EXPECT_EQ(counts.freed, 0) << "its memory waits for the next frames";

    const int updatesBefore = counts.updates;
    std::size_t waiting = World::Get().waitingToBeFreed();
    int frames = 0;
    while (waiting > 0 && frames < 100) {
        Step(1);
        ++frames;
        const std::size_t now = World::Get().waitingToBeFreed();
        EXPECT_LT(now, waiting) << "every frame frees some";
        EXPECT_LE(waiting - now, 2000u) << "and no more than a slice";
        waiting = now;
    }
    EXPECT_EQ(waiting, 0u);
    EXPECT_EQ(counts.freed, 10 * kRows + 1) << "every component freed once";
    EXPECT_EQ(counts.updates, updatesBefore) << "nothing of the old screen ticked after the switch";
    EXPECT_EQ(counts.disabled, kRows + 1);
    EXPECT_EQ(counts.destroyed, kRows + 1);
}

TEST_F(Teardown, AScreenOfShippedSizeIsFreedAtOnce) {
    Screen(100);
    Step(1);
    World::Get().DestroySceneObjects();
    EXPECT_EQ(World::Get().waitingToBeFreed(), 0u);
    EXPECT_EQ(counts.freed, 1001);
}

TEST_F(Teardown, ResetFreesWhatStillWaits) {
    Screen(2500);
    World::Get().DestroySceneObjects();
    ASSERT_GT(World::Get().waitingToBeFreed(), 0u);
    Engine::Reset();
    EXPECT_EQ(World::Get().waitingToBeFreed(), 0u);
    EXPECT_EQ(counts.freed, 25001);
}

// A component enabled after this frame's Start phase waits for the next one; destroyed and freed before it,
// it never starts (and nothing reads it once freed).
TEST_F(Teardown, AComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    SceneObject* o = World::Get().CreateObject("Late");
    o->AddComponent<TeardownProbe>();
    World::Get().Destroy(o);
    World::Get().FlushDestroyed();
    Step(2);
    EXPECT_EQ(counts.started, 0);
    EXPECT_EQ(counts.freed, 1);
}

}  // namespace

// The component lifecycle, routines, delayed calls, handles and scene loads behave as the frame loop documents.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
// One list shared by every Recorder in the program, so it shows the order of calls across objects
// as well as within one. The tests compare it whole: an extra, missing or swapped handler call
// fails them, not just a wrong final state.
std::vector<std::string> journal;

// Test component that writes one journal entry per handler call, prefixed with its tag so that
// several instances can be told apart. It is registered below under its class name, which lets the
// JSON scenes in these tests create it by type.
class Recorder : public Component {
public:
    std::string tag = "r";
    int counter = 0;
    void OnCreate() override { journal.push_back(tag + ".OnCreate"); }
    void OnEnabled() override { journal.push_back(tag + ".OnEnabled"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override {
        // Repeated updates of the same recorder fold into one entry, so expectations don't depend
        // on how many frames ran: Step(2) with a single recorder still leaves one "r.Update".
        // Folding looks at the last entry alone, so recorders that take turns each get an entry in
        // every frame.
        if (journal.empty() || journal.back() != tag + ".Update") journal.push_back(tag + ".Update");
    }
    void OnDisabled() override { journal.push_back(tag + ".OnDisabled"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
    void Bump() { ++counter; }
    void Add(int n) { counter += n; }
};
// The strings are the names by which scene JSON and CallLater reach the members, so renaming a
// member leaves them valid, while changing a string breaks the JSON and the delayed calls in the
// tests. The member's type matters too: a text given for counter is expected to be reported as a
// problem.
STYLEDUEL_TEST_COMPONENT(Recorder) {
    t.Field("tag", &Recorder::tag);
    t.Field("counter", &Recorder::counter);
    t.Method("Bump", &Recorder::Bump);
    t.Method("Add", &Recorder::Add);
}

class EngineLifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so that any entry written while it runs cannot end up in
        // front of what the test expects.
        journal.clear();
    }
};

TEST_F(EngineLifecycle, CallsHandlersInDocumentedOrder) {
    SceneObject* o = World::Get().CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    // One frame is enough for both Start and Update; the second frame adds only another update,
    // which the recorder folds away.
    Step(2);
    // No frame runs between these calls, yet each leaves its own entry. Showing the object again
    // gives OnEnabled without a second Start, and because the component is already disabled when
    // Destroy comes, the end of the frame adds OnDestroy but no further OnDisabled.
    o->SetShown(false);
    o->SetShown(true);
    r->SetEnabled(false);
    World::Get().Destroy(o);
    EXPECT_FALSE(Handle<SceneObject>(o).get() == nullptr) << "destruction waits for the end of the frame";
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnabled", "r.Start", "r.Update", "r.OnDisabled",
                                                 "r.OnEnabled", "r.OnDisabled", "r.OnDestroy"}));
}

TEST_F(EngineLifecycle, InactiveObjectsWakeOnlyWhenActivated) {
    SceneObject* parent = World::Get().CreateObject("P");
    parent->SetShown(false);
    SceneObject* child = World::Get().CreateObject("C", parent);
    // Under a hidden parent even OnCreate is held back, so the journal stays empty after a full
    // frame. Showing the parent is what wakes the child, which was never hidden itself.
    child->AddComponent<Recorder>();
    Step(1);
    EXPECT_TRUE(journal.empty());
    parent->SetShown(true);
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnabled", "r.Start", "r.Update"}));
}

TEST_F(EngineLifecycle, AComponentStartsOnceInTheFirstFrameItIsEnabledIn) {
    SceneObject* o = World::Get().CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    // Adding the component has already run OnCreate and OnEnabled, so this adds OnDisabled at
    // once. Start was still due and must not run in the two frames that follow, since the
    // component is disabled in both.
    r->SetEnabled(false);  // enabled and disabled again before any frame
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnabled", "r.OnDisabled"}));
    r->SetEnabled(true);
    // Every switch is recorded as it happens, but the on, off, on sequence before the frame must
    // still lead to a single Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnabled", "r.OnDisabled", "r.OnEnabled",
                                                 "r.OnDisabled", "r.OnEnabled", "r.Start", "r.Update"}));
}

// Destroying components one after another, across frames, stops exactly those and no neighbour.
TEST_F(EngineLifecycle, DestroyedComponentsStopAndTheRestGoOn) {
    // These raw pointers are not cleared when their targets are destroyed. After the frame that
    // ends an object or component, its entry must not be used again, so each index is destroyed
    // once and not touched afterwards.
    std::vector<Recorder*> recorders;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(World::Get().CreateObject("O" + std::to_string(i)));
        recorders.push_back(objects.back()->AddComponent<Recorder>());
        // The tag is set after AddComponent, so OnCreate and OnEnabled were written with the
        // default "r". That does no harm, as the journal is cleared before the frame that is
        // compared.
        recorders.back()->tag = std::to_string(i);
    }
    Step(1);
    // The updated set goes from 0 1 2 3 4 5 to 0 2 3 4 5 here, then to 0 3 5 once recorder 4 and
    // object 2 are gone. A removal that went by an outdated position would stop a neighbour
    // instead.
    World::Get().Destroy(objects[1]);
    Step(1);
    World::Get().Destroy(recorders[4]);  // the component alone, after the list closed the first gap
    World::Get().Destroy(objects[2]);
    Step(1);
    journal.clear();
    Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"0.Update", "3.Update", "5.Update"}));
}

TEST_F(EngineLifecycle, HandlesReadEmptyAfterDestruction) {
    SceneObject* o = World::Get().CreateObject("A");
    Handle<SceneObject> ho(o);
    // Only the object is destroyed below, so this handle shows that a component goes with its
    // object and that its handle notices.
    Handle<Recorder> hc(o->AddComponent<Recorder>());
    World::Get().Destroy(o);
    Step(1);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
}

// The reference is stored in the coroutine, not the number behind it, so the caller's variable has
// to outlive every resumption. The flag and the delay are copied and need no such care.
Routine CountTicks(int& ticks, bool real, float seconds) {
    if (real) co_await WaitRealSeconds(seconds);
    else co_await WaitSeconds(seconds);
    ++ticks;
}

TEST_F(EngineLifecycle, GameWaitsStopAtTimeScaleZeroRealWaitsGoOn) {
    struct Case { bool real; int expected; };
    for (Case c : {Case{false, 0}, Case{true, 1}}) {
        // The game-time case ends with its routine still waiting and holding a reference to a
        // ticks variable that goes out of scope with the pass. Resetting first keeps that routine
        // from running on in the next case.
        Engine::Reset();
        SceneObject* o = World::Get().CreateObject("A");
        auto* r = o->AddComponent<Recorder>();
        int ticks = 0;
        Time::SetTimeScale(0);
        r->StartRoutine(CountTicks(ticks, c.real, 1.0f));
        // Two seconds is well past the one-second wait, so the real wait ends once, while the game
        // wait makes no progress at scale zero and leaves ticks at 0.
        Run(2.0f);
        EXPECT_EQ(ticks, c.expected) << (c.real ? "real" : "game");
    }
}

TEST_F(EngineLifecycle, RoutineRunsAtOnceUntilFirstWaitAndStopsWithItsObject) {
    SceneObject* o = World::Get().CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    int ticks = 0;
    // The counter is passed as a parameter instead of captured: parameters are kept in the
    // coroutine, while captures live in the lambda object, which is a temporary gone by the end of
    // this statement.
    r->StartRoutine([](int& t) -> Routine {
        ++t;
        while (true) {
            co_await NextFrame{};
            ++t;
        }
    }(ticks));
    // StartRoutine runs the body up to the first co_await before it returns, which gives 1 with no
    // frame run. Three frames then add one each, making 4, and after the object is hidden three
    // more add nothing.
    EXPECT_EQ(ticks, 1);
    Step(3);
    EXPECT_EQ(ticks, 4);
    o->SetShown(false);
    Step(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(EngineLifecycle, DelayedCallsByNameRunInGameTimeAndCancel) {
    SceneObject* o = World::Get().CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    r->CallLater("Bump", 0.5f);
    // Two calls under one name are pending side by side. At 0.6 seconds the first has run and the
    // second has not; cancelling by name removes it, otherwise the counter would reach 2 during
    // the next second.
    r->CallLater("Bump", 1.0f);
    EXPECT_TRUE(r->IsCallPending("Bump"));
    Run(0.6f);
    EXPECT_EQ(r->counter, 1);
    r->CancelCallLater("Bump");
    EXPECT_FALSE(r->IsCallPending("Bump"));
    Run(1.0f);
    EXPECT_EQ(r->counter, 1);
    Time::SetTimeScale(0);
    r->CallLater("Bump", 0.1f);
    Run(1.0f);
    EXPECT_EQ(r->counter, 1) << "game time stands still";
}

TEST_F(EngineLifecycle, SceneLoadKeepsPersistentObjectsOnly) {
    nlohmann::json doc = nlohmann::json::parse(R"({"objects":[
        {"name":"Keep","persistent":true,"components":[{"type":"Recorder","tag":"keep"}]},
        {"name":"Drop","components":[{"type":"Recorder","tag":"drop"}]}]})");
    SceneBuild build = SceneLoader::Build(doc);
    ASSERT_TRUE(build.problems.empty());
    for (auto& r : build.roots) {
        // Read before the move, because afterwards r can't be relied on to hold the object.
        bool p = r->persistent();
        auto* root = World::Get().AddRoot(std::move(r));
        if (p) World::Get().KeepAcrossLoads(root);
    }
    Step(1);
    // No frame follows, so the scene's objects must be out of reach of Find at once, unlike
    // Destroy, which waits for the end of the frame.
    World::Get().DestroySceneObjects();
    EXPECT_NE(World::Get().Find("Keep"), nullptr);
    EXPECT_EQ(World::Get().Find("Drop"), nullptr);
}

TEST_F(EngineLifecycle, SceneDataFillsFieldsTemplatesAndBindings) {
    // E1 takes the template as it is, apart from its name. E2 gives its Recorder another counter
    // and uses "set" to reach into a child: "Icon:Recorder.tag" is read as child path, component
    // type and field.
    nlohmann::json doc = nlohmann::json::parse(R"({
      "templates":{"Entry":{"name":"Entry","components":[{"type":"Recorder","tag":"t","counter":1}],
                            "children":[{"name":"Icon","components":[{"type":"Recorder","tag":"icon"}]}]}},
      "objects":[{"name":"List","id":"list","children":[
         {"template":"Entry","name":"E1"},
         {"template":"Entry","name":"E2","components":[{"type":"Recorder","counter":5}],"set":{"Icon:Recorder.tag":"big"}}]}]})");
    SceneBuild build = SceneLoader::Build(doc);
    // The streamed part is evaluated only when the assertion fails, so front() is never called on
    // an empty list here.
    ASSERT_TRUE(build.problems.empty()) << build.problems.front();
    SceneObject* list = World::Get().AddRoot(std::move(build.roots[0]));
    EXPECT_EQ(list->FindPath("E1")->FindComponent<Recorder>()->counter, 1);
    EXPECT_EQ(list->FindPath("E2")->FindComponent<Recorder>()->counter, 5);
    EXPECT_EQ(list->FindPath("E2/Icon")->FindComponent<Recorder>()->tag, "big");
    // Looks at the entry that set nothing: an override on E2 must not leak into the template or
    // its other uses.
    EXPECT_EQ(list->FindPath("E1/Icon")->FindComponent<Recorder>()->tag, "icon");
}

TEST_F(EngineLifecycle, SceneProblemsAreReported) {
    struct Case { const char* doc; const char* problem; };
    // Each document holds one fault, and the expected text is only a fragment of the message, so
    // wording around it may change. The last case has to be reported instead of expanding the
    // template without end.
    const Case cases[] = {
        {R"({"objects":[{"components":[{"type":"Nope"}]}]})", "unknown component type Nope"},
        {R"({"objects":[{"components":[{"type":"Recorder","nofield":1}]}]})", "unknown field"},
        {R"({"objects":[{"components":[{"type":"Recorder","counter":"x"}]}]})", "expected an integer"},
        {R"({"objects":[{"id":"a"},{"id":"a"}]})", "duplicate id a"},
        {R"({"objects":[{"template":"Missing"}]})", "unknown template Missing"},
        {R"({"templates":{"Loop":{"children":[{"template":"Loop"}]}},"objects":[{"template":"Loop"}]})",
         "template loop: Loop is used inside itself"},
    };
    for (const auto& c : cases) {
        SceneBuild build = SceneLoader::Build(nlohmann::json::parse(c.doc));
        ASSERT_FALSE(build.problems.empty()) << c.doc;
        EXPECT_NE(build.problems.front().find(c.problem), std::string::npos) << build.problems.front();
    }
}

TEST_F(EngineLifecycle, DeepObjectTreesLoadWhole) {
    nlohmann::json leaf = {{"name", "Leaf"}, {"components", {{{"type", "Recorder"}, {"tag", "deep"}}}}};
    nlohmann::json node = leaf;
    // Wraps the leaf in 40 objects named N, so the leaf sits 40 levels below the root.
    for (int i = 0; i < 40; ++i) node = {{"name", "N"}, {"children", {node}}};
    SceneBuild build = SceneLoader::Build({{"objects", {node}}});
    ASSERT_TRUE(build.problems.empty()) << build.problems.front();
    SceneObject* root = World::Get().AddRoot(std::move(build.roots[0]));
    std::string path;
    for (int i = 0; i < 40; ++i) path += "N/";
    // Paths are searched from below the root, so the first "N/" is cut off: 39 steps through N
    // remain, followed by Leaf.
    EXPECT_NE(root->FindPath(path.substr(2) + "Leaf"), nullptr);
}

}  // namespace

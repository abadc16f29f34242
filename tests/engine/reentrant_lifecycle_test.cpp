// Handlers that change the world while the world is calling them: toggling, moving, adding and destroying
// objects from inside OnCreate/OnEnabled/OnDisabled/OnDestroy/Update, routines that fail, and NextFrame waits
// started in the middle of a frame.
#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

using namespace engine;

namespace {
// Drives the world through handlers that change it in the middle of its own calls, then checks
// that the lifecycle calls still pair up. Probe components append "tag.Hook" entries to this one
// journal and can run a handler at that moment. Tests arrange such handlers, run frames with Step,
// and compare entry counts with what is left in the world, mostly through ExpectBalanced. The
// journal lives outside the world, so tests that count over several cases clear it themselves. The
// routine tests use Probe as a host for coroutines, and the last test checks random ranges without
// a world.
std::vector<std::string> journal;

int Count(const std::string& entry) { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

// Writes every lifecycle call to the journal; each hook runs once, so a handler that re-enters cannot loop.
class Probe : public Component {
public:
    using Hook = std::function<void(Probe&)>;
    std::string tag = "p";
    Hook onCreate, onEnabled, onStart, onUpdate, onDisabled, onDestroy;

    void OnCreate() override { Note("OnCreate", onCreate); }
    void OnEnabled() override { Note("OnEnabled", onEnabled); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisabled() override { Note("OnDisabled", onDisabled); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // The entry is written before the handler runs, so whatever the handler causes is journalled
    // after it. Emptying the member first makes the handler run once, and the local h keeps its
    // captures alive while it runs, whatever happens to the probe's own member meanwhile.
    void Note(const char* what, Hook& hook) {
        journal.push_back(tag + "." + what);
        if (Hook h = std::exchange(hook, nullptr)) h(*this);
    }
};
STYLEDUEL_TEST_COMPONENT(Probe) { t.Field("tag", &Probe::tag); }

// Tagged before it is attached, so that its OnCreate and OnEnabled are journalled under its own tag.
Probe* AddProbe(SceneObject* o, std::string tag) {
    auto p = std::make_unique<Probe>();
    p->tag = std::move(tag);
    // The object takes ownership; the returned pointer is for looking and for setting handlers,
    // and dies with the component.
    return static_cast<Probe*>(o->AddComponent(std::move(p)));
}

// Probes on hidden objects have to be in this list too: ExpectBalanced would take a missing one
// for destroyed and ask for its OnDestroy.
void CollectProbes(std::vector<Probe*>& out) {
    for (const auto& r : World::Get().roots()) r->FindComponentsBelow<Probe>(out, true);
}

// A probe that still exists is enabled (OnEnabled without its OnDisabled) exactly when its object is active
// and it is enabled; one that is gone had an OnDisabled for every OnEnabled and an OnDestroy for its OnCreate.
void ExpectBalanced(const std::vector<std::string>& tags, const std::string& label) {
    std::vector<Probe*> live;
    CollectProbes(live);
    // A tag that never appears passes with zero on both sides, so a caller can list the tags of
    // all its cases at once.
    for (const auto& tag : tags) {
        // Two OnEnabled and one OnDisabled leave 1, which is right just for a probe that is
        // enabled on a shown object. Probes sharing a tag are summed here.
        const int open = Count(tag + ".OnEnabled") - Count(tag + ".OnDisabled");
        // Finds the first live probe of the tag, so a tag should have at most one survivor for the
        // comparison to mean anything.
        auto it = std::find_if(live.begin(), live.end(), [&](Probe* p) { return p->tag == tag; });
        if (it != live.end()) {
            Probe* p = *it;
            EXPECT_EQ(open, p->enabled() && p->sceneObject().isShownInTree() ? 1 : 0) << label << ": " << tag;
        } else {
            EXPECT_EQ(open, 0) << label << ": " << tag << " is gone but still enabled";
            EXPECT_EQ(Count(tag + ".OnCreate"), Count(tag + ".OnDestroy")) << label << ": " << tag;
        }
    }
}

class ReentrantLifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(ReentrantLifecycle, ActivationStaysConsistentWhenHandlersChangeTheTree) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"OnEnabled deactivates its own object",
         [] {
             SceneObject* a = World::Get().CreateObject("A");
             // Hidden while the probes are added, so that they all go live together in the
             // SetShown(true) below, and the handler hides the object again halfway through that
             // pass.
             a->SetShown(false);
             AddProbe(a, "a1")->onEnabled = [a](Probe&) { a->SetShown(false); };
             AddProbe(a, "a2");
             AddProbe(World::Get().CreateObject("C", a), "c");
             a->SetShown(true);
         }},
        {"OnDisabled reactivates its own object",
         [] {
             SceneObject* a = World::Get().CreateObject("A");
             Probe* a1 = AddProbe(a, "a1");
             AddProbe(a, "a2");
             AddProbe(World::Get().CreateObject("C", a), "c");
             // The handler shows the object again while a2 and the child C may still be waiting
             // for their own OnDisabled. The one-shot hook keeps this from going round for ever.
             a1->onDisabled = [a](Probe&) { a->SetShown(true); };
             a->SetShown(false);
         }},
        {"a child moves itself away while its parent activates",
         [] {
             SceneObject* p = World::Get().CreateObject("P");
             p->SetShown(false);
             SceneObject* first = World::Get().CreateObject("First", p);
             // First leaves P's children while P is activating them. If the walk then skipped
             // Second, it would be shown without an OnEnabled and the balance would fail.
             AddProbe(first, "first")->onEnabled = [first](Probe&) { first->SetParent(nullptr); };
             AddProbe(World::Get().CreateObject("Second", p), "second");
             p->SetShown(true);
         }},
        {"a child moves itself away while its parent deactivates",
         [] {
             SceneObject* p = World::Get().CreateObject("P");
             SceneObject* first = World::Get().CreateObject("First", p);
             // As a root, First no longer hangs under the hidden P, so it has to end up enabled
             // again while Second stays disabled.
             AddProbe(first, "first")->onDisabled = [first](Probe&) { first->SetParent(nullptr); };
             AddProbe(World::Get().CreateObject("Second", p), "second");
             p->SetShown(false);
         }},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        // Cleared after the reset, so that nothing the previous case's probes write on their way
        // out is counted for this one.
        journal.clear();
        c.run();
        Step(2);
        ExpectBalanced({"a1", "a2", "c", "first", "second"}, c.name);
    }
}

TEST_F(ReentrantLifecycle, DestructionTakesWhatItsHandlersAdd) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* dying, Probe& probe)> arrange;
    };
    const Case cases[] = {
        {"OnDisabled creates a child",
         [](SceneObject* dying, Probe& p) {
             p.onDisabled = [dying](Probe&) { AddProbe(World::Get().CreateObject("Late", dying), "late"); };
         }},
        {"OnDestroy creates a child",
         [](SceneObject* dying, Probe& p) {
             p.onDestroy = [dying](Probe&) { AddProbe(World::Get().CreateObject("Late", dying), "late"); };
         }},
        {"OnDestroy adds components to its own object",
         [](SceneObject* dying, Probe& p) {
             p.onDestroy = [dying](Probe&) {
                 // Eight additions in one go while the object is being torn down. They share one
                 // tag, so the balance check compares their summed calls.
                 for (int i = 0; i < 8; ++i) AddProbe(dying, "late");
             };
         }},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        journal.clear();
        SceneObject* dying = World::Get().CreateObject("Dying");
        c.arrange(dying, *AddProbe(dying, "d"));
        // The probe goes live first; otherwise there would be no OnEnabled for the destruction to
        // answer with OnDisabled.
        Step(1);
        World::Get().Destroy(dying);
        Step(3);
        EXPECT_TRUE(World::Get().roots().empty()) << c.name;
        EXPECT_EQ(Count("late.Start"), 0) << c.name << ": a newcomer to a dying object never starts";
        ExpectBalanced({"d", "late"}, c.name);
    }
}

TEST_F(ReentrantLifecycle, AComponentDestroyedBeforeItWentLiveNeverEnablesOrStarts) {
    struct Case { const char* label; bool inOnCreate; };
    for (Case c : {Case{"destroyed in its own OnCreate", true}, Case{"destroyed by a sibling's OnCreate", false}}) {
        journal.clear();
        SceneObject* o = World::Get().CreateObject("Host");
        // The host stays hidden until the handlers are set. On a shown object OnCreate could run
        // inside AddProbe, before there is a handler to call.
        o->SetShown(false);
        Probe* first = AddProbe(o, "first");
        Probe* second = AddProbe(o, "second");
        // In the first case second destroys itself; in the second case first, whose turn comes
        // earlier, destroys it before it has gone live.
        if (c.inOnCreate) second->onCreate = [](Probe& self) { World::Get().Destroy(&self); };
        else first->onCreate = [second](Probe&) { World::Get().Destroy(second); };
        o->SetShown(true);
        Step(2);
        EXPECT_EQ(Count("second.OnEnabled"), 0) << c.label;
        EXPECT_EQ(Count("second.Start"), 0) << c.label;
        EXPECT_EQ(Count("second.Update"), 0) << c.label;
        EXPECT_EQ(Count("first.Start"), 1) << c.label << ": the rest of the object goes on";
        EXPECT_EQ(o->FindComponent<Probe>(), first) << c.label;
        // This loop does not reset the engine, so the host is removed here before the next case
        // makes another.
        World::Get().Destroy(o);
        Step(1);
    }
}

TEST_F(ReentrantLifecycle, AnObjectOnItsWayOutCannotBeMovedOutOfItsTree) {
    SceneObject* parent = World::Get().CreateObject("Parent");
    SceneObject* child = World::Get().CreateObject("Child", parent);
    AddProbe(child, "child");
    Step(1);
    World::Get().Destroy(parent);
    // The parent is already marked for destruction, so this move must not rescue the child.
    child->SetParent(nullptr);
    // A handle turns false when its object is gone, which a raw pointer could not tell.
    Handle<SceneObject> held(child);
    Step(2);
    EXPECT_FALSE(held) << "the child goes with its parent";
    EXPECT_TRUE(World::Get().roots().empty());
    ExpectBalanced({"child"}, "moved out");
}

TEST_F(ReentrantLifecycle, ObjectsMovedBetweenBuiltAndLiveTreesRunOnce) {
    // A live object put under a tree that is not in the world yet, which then goes live.
    auto built = std::make_unique<SceneObject>("Built");
    SceneObject* mover = World::Get().CreateObject("Mover");
    AddProbe(mover, "mover");
    // Takes a live object out of the world's tree; AddRoot below brings it back with its new
    // parent. If it were then listed twice, it would get two updates a frame.
    mover->SetParent(built.get());
    World::Get().AddRoot(std::move(built));
    // A child of a tree still being built, moved under a live parent.
    auto draft = std::make_unique<SceneObject>("Draft");
    auto* draftChild = draft->AddChild(std::make_unique<SceneObject>("DraftChild"));
    AddProbe(draftChild, "draft");
    draftChild->SetParent(World::Get().CreateObject("Live"));
    // Destroys what is left of the draft. The child belongs to Live by now and must outlast it.
    draft.reset();
    // Counts from here on cover exactly one frame.
    journal.clear();
    Step(1);
    EXPECT_EQ(Count("mover.Update"), 1) << "one Update per frame";
    EXPECT_EQ(Count("draft.Update"), 1) << "a child moved into the world goes live";
}

TEST_F(ReentrantLifecycle, ClearLeavesNothingBehindEvenWhatOnDestroyCreates) {
    SceneObject* keep = World::Get().CreateObject("Keep");
    // Kept objects outlive scene loads, but Clear has to remove them as well.
    World::Get().KeepAcrossLoads(keep);
    AddProbe(keep, "keep")->onDestroy = [](Probe&) { AddProbe(World::Get().CreateObject("Phoenix"), "phoenix"); };
    // The routine never ends by itself, so Clear has to drop it in mid-wait. The lambda must not
    // capture anything: its closure is gone after this statement, while the coroutine lives on.
    keep->FindComponent<Probe>()->StartRoutine([]() -> Routine {
        while (true) co_await NextFrame{};
    }());
    Step(1);
    World::Get().Clear();
    EXPECT_TRUE(World::Get().roots().empty());
    ExpectBalanced({"keep", "phoenix"}, "clear");
}

// The coroutine keeps references, so both variables have to outlive it. The starting frame is read
// in the body, which makes the difference independent of where the routine was started.
Routine RecordFrames(std::int64_t& started, std::int64_t& resumed) {
    started = Time::frameCount();
    co_await NextFrame{};
    resumed = Time::frameCount();
}

TEST_F(ReentrantLifecycle, NextFrameResumesInTheFollowingFrameWhereverTheRoutineStarted) {
    struct Case {
        const char* from;
        void (*arrange)(Probe& p, std::int64_t& started, std::int64_t& resumed);
    };
    const Case cases[] = {
        {"between frames", [](Probe& p, std::int64_t& s, std::int64_t& r) { p.StartRoutine(RecordFrames(s, r)); }},
        {"Start", [](Probe& p, std::int64_t& s, std::int64_t& r) {
             p.onStart = [&s, &r](Probe& self) { self.StartRoutine(RecordFrames(s, r)); };
         }},
        {"Update", [](Probe& p, std::int64_t& s, std::int64_t& r) {
             p.onUpdate = [&s, &r](Probe& self) { self.StartRoutine(RecordFrames(s, r)); };
         }},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        // With both at -1 a routine that never ran gives a difference of 0, and one that never
        // resumed gives a negative one, so neither passes for 1.
        std::int64_t started = -1, resumed = -1;
        c.arrange(*AddProbe(World::Get().CreateObject("A"), "a"), started, resumed);
        Step(4);
        EXPECT_EQ(resumed - started, 1) << "started from " << c.from;
    }
}

Routine FailingRoutine(bool inCondition) {
    // Waiting once puts the failure inside a running frame, not inside the StartRoutine call.
    co_await NextFrame{};
    // The return type has to be spelled out: a lambda that just throws would be deduced as void,
    // which is no condition.
    if (inCondition) co_await WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
    throw std::runtime_error("body broke");
}

// Adds one for each frame it is resumed in and never returns, so the counter must stay valid as
// long as frames run.
Routine Ticker(int& ticks) {
    while (true) {
        co_await NextFrame{};
        ++ticks;
    }
}

TEST_F(ReentrantLifecycle, AFailingRoutineStopsAloneWithALogLine) {
    for (bool inCondition : {false, true}) {
        Engine::Reset();
        ClearLog();
        Probe* p = AddProbe(World::Get().CreateObject("A"), "a");
        int ticks = 0;
        p->StartRoutine(FailingRoutine(inCondition));
        // Started after the failing routine, so it also shows that removing a neighbour does not
        // cost it a turn: four frames, four ticks.
        p->StartRoutine(Ticker(ticks));
        Step(4);
        EXPECT_EQ(ticks, 4) << "the other routine goes on";
        EXPECT_TRUE(LogHasLineStartingWith(std::string("Routine stopped: ") +
                                           (inCondition ? "condition broke" : "body broke")));
    }
}

TEST(RandomRange, StaysInsideItsBoundsForAnySpan) {
    struct Case { int min, max; };
    // The last three spans do not fit in an int: INT_MIN..INT_MAX is 2^32 - 1 wide and the other
    // two are 2^31, one more than INT_MAX. Computing max - min as int would overflow.
    const Case cases[] = {{-5, 5}, {0, 1}, {INT_MIN, INT_MAX}, {INT_MIN, 0}, {-1, INT_MAX}};
    Random::Seed(7);
    for (const auto& c : cases) {
        // The upper bound is exclusive, so {0, 1} can give nothing but 0 and starts out satisfied:
        // 1 - 1 == 0.
        bool sawOtherThanMin = c.max - 1 == c.min;
        for (int i = 0; i < 200; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            sawOtherThanMin = sawOtherThanMin || v != c.min;
        }
        EXPECT_TRUE(sawOtherThanMin) << c.min << ".." << c.max << " always gave its lowest value";
    }
    // An empty span gives its lower bound instead of failing.
    EXPECT_EQ(Random::Below(0), 0);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace

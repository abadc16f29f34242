// The driver's commands in-process: answers over a small tree of probe components, and every kind of bad
// command answered with ok false and a reason instead of a crash.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/driver_clock.h"
#include "app/driver_session.h"
#include "engine/automation/driver_commands.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "support/case_name.h"
#include "support/engine_fixture.h"

using json = nlohmann::json;

namespace {

// Sends command lines to app::AnswerCommand and compares the JSON that comes back, and at times
// the probe component itself, with fixed expectations. DriverProbe is registered by name so that
// commands can read, set and call its members. DriverCommandsTest builds a fresh object tree and
// fixes the time step before each test; DriverRefuses reuses that setup to run one table row per
// case. Expected paths, values and frame numbers therefore depend on the tree, the probe's
// defaults and the 0.25 s step. Errors are matched word for word, except for very long lines,
// where the start and the length are checked.
class DriverProbe : public engine::Component {
public:
    int count = 0;
    // 1.5 has an exact float form, so the value still equals the double 1.5 in the expected JSON.
    // A default such as 0.1f would not compare equal.
    float speed = 1.5f;
    std::string label = "start";
    // Left unset here, which the get command reports as null; set fills it from a reference to
    // another object.
    engine::Handle<engine::SceneObject> buddy;
    void Add(int n) { count += n; }
    void Rename(std::string s) { label = std::move(s); }
    void Bump() { ++count; }
    // The exception's text comes back in the answer: the Throw row of the table expects "call
    // failed: probe broke".
    void Throw() { throw std::runtime_error("probe broke"); }
};
// The strings are the names that commands use. Their order matters too: the types test expects
// count as the first field and Add as the first method.
STYLEDUEL_TEST_COMPONENT(DriverProbe) {
    t.Field("count", &DriverProbe::count);
    t.Field("speed", &DriverProbe::speed);
    t.Field("label", &DriverProbe::label);
    t.Field("buddy", &DriverProbe::buddy);
    t.Method("Add", &DriverProbe::Add);
    t.Method("Rename", &DriverProbe::Rename);
    t.Method("Bump", &DriverProbe::Bump);
    t.Method("Throw", &DriverProbe::Throw);
}

// Fixture with the tree Root (A, B), Other (A) and Keeper. The tests name these paths literally,
// so adding, renaming or reordering objects changes the expected answers of find and tree and of
// several rows in the table of bad commands.
class DriverCommandsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A quarter second is exact in binary, so sums and divisions in the step and wait test
        // have no rounding error: 3 frames give exactly 0.75 s. It must be set before any command
        // runs frames.
        app::driver_clock::SetStep(0.25f);
        auto& world = engine::World::Get();
        engine::SceneObject* root = world.CreateObject("Root");
        engine::SceneObject* a = world.CreateObject("A", root);
        probe_ = a->AddComponent<DriverProbe>();
        // B is hidden while its parent stays shown, so its shownInTree is false through its own
        // flag. The rows that expect "Root/B is not active" need this as well.
        world.CreateObject("B", root)->SetShown(false);
        // A second object named A under another parent, so that find has two matches to return and
        // a bare "A" is not a valid path.
        world.CreateObject("A", world.CreateObject("Other"));
        engine::SceneObject* keeper = world.CreateObject("Keeper");
        world.KeepAcrossLoads(keeper);
    }
    // Turns the command into text first, so it goes through the same parsing as a raw line. Tests
    // of malformed text call AnswerCommand directly.
    static json Ask(const json& command) { return app::AnswerCommand(command.dump()); }
    DriverProbe* probe_ = nullptr;
};

TEST_F(DriverCommandsTest, GetGivesFlagsAndEveryFieldByTypeName) {
    const json a = Ask({{"cmd", "get"}, {"path", "Root/A"}});
    // An assertion that stops the test: indexing a const json with a key it lacks is undefined
    // behaviour, and a failed answer might not have the members read below.
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_EQ(a["shown"], true);
    EXPECT_EQ(a["shownInTree"], true);
    // Compares the whole object, so a field added to the probe's registration must be added here
    // too.
    EXPECT_EQ(a["components"]["DriverProbe"], (json{{"count", 0}, {"speed", 1.5}, {"label", "start"}, {"buddy", nullptr}}));
    EXPECT_EQ(Ask({{"cmd", "get"}, {"path", "Root/B"}})["shownInTree"], false);
    EXPECT_EQ(Ask({{"cmd", "get"}, {"path", "Keeper"}})["persistent"], true);
    EXPECT_EQ(Ask({{"cmd", "get"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"field", "label"}})["value"], "start");
}

TEST_F(DriverCommandsTest, SetAndCallChangeTheComponentAsSceneDataAndBindingsWould) {
    EXPECT_EQ(Ask({{"cmd", "set"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"field", "count"}, {"value", 7}})["value"], 7);
    // The reference is resolved from the object that holds the component: "../B" from Root/A goes
    // up to Root and down to B. The answer gives the target back as a full path.
    const json buddy = Ask({{"cmd", "set"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"field", "buddy"},
                            {"value", {{"child", "../B"}}}});
    EXPECT_EQ(buddy["value"], (json{{"path", "Root/B"}})) << buddy;
    EXPECT_TRUE(Ask({{"cmd", "call"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"method", "Add"}, {"args", {5}}})["ok"]);
    EXPECT_TRUE(Ask({{"cmd", "call"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"method", "Bump"}})["ok"]);
    EXPECT_TRUE(Ask({{"cmd", "call"}, {"path", "Root/A"}, {"component", "DriverProbe"}, {"method", "Rename"}, {"args", {"x"}}})["ok"]);
    // Set to 7, plus 5 from Add, plus 1 from Bump makes 13. Reading the component directly shows
    // that the commands changed the object itself and not just the answers.
    EXPECT_EQ(probe_->count, 13);
    EXPECT_EQ(probe_->label, "x");
    // SceneObject is accepted in place of a component name, though nothing added it as a
    // component. Showing B is enough to make it shown in the tree, because Root is already shown.
    EXPECT_TRUE(Ask({{"cmd", "call"}, {"path", "Root/B"}, {"component", "SceneObject"}, {"method", "SetShown"}, {"args", {true}}})["ok"]);
    EXPECT_EQ(Ask({{"cmd", "get"}, {"path", "Root/B"}})["shownInTree"], true);
}

TEST_F(DriverCommandsTest, FindTreeAndTypesCoverTheWholeWorld) {
    EXPECT_EQ(Ask({{"cmd", "find"}, {"name", "A"}})["paths"], (json{"Root/A", "Other/A"}));
    EXPECT_EQ(Ask({{"cmd", "find"}, {"name", "Nobody"}})["paths"], json::array());
    const json tree = Ask({{"cmd", "tree"}});
    json paths = json::array();
    for (const auto& o : tree["objects"]) paths.push_back(o["path"]);
    // Each parent comes before its children, and siblings follow creation order. The indices 1 and
    // 2 used below mean Root/A and Root/B because of this order.
    EXPECT_EQ(paths, (json{"Root", "Root/A", "Root/B", "Other", "Other/A", "Keeper"}));
    EXPECT_EQ(tree["objects"][1]["components"], (json{"DriverProbe"}));
    EXPECT_EQ(tree["objects"][2]["shown"], false);

    // Without this flag the test would pass even if DriverProbe were absent, since the checks in
    // the loop would not run.
    bool listed = false;
    const json types = Ask({{"cmd", "types"}});
    for (const auto& t : types["types"])
        if (t["name"] == "DriverProbe") {
            listed = true;
            EXPECT_EQ(t["fields"][0], (json{{"name", "count"}, {"type", "int"}}));
            EXPECT_EQ(t["methods"][0], (json{{"name", "Add"}, {"arg", "int"}}));
        }
    EXPECT_TRUE(listed);
}

TEST_F(DriverCommandsTest, StepAndWaitAdvanceOnlyInFixedSteps) {
    // The frame number is a running total across commands, so each expectation below builds on the
    // one before: 0, 3, 6, 8, 8, 100008, 200008. Reordering or removing a command shifts the rest.
    EXPECT_EQ(Ask({{"cmd", "step"}, {"frames", 0}})["frame"], 0);
    const json stepped = Ask({{"cmd", "step"}, {"frames", 3}});
    EXPECT_EQ(stepped["frame"], 3);
    EXPECT_DOUBLE_EQ(stepped["realtime"].get<double>(), 0.75);
    // 0.6 s takes three 0.25 s steps; exactly 0.5 s takes two.
    EXPECT_EQ(Ask({{"cmd", "wait"}, {"seconds", 0.6}})["frame"], 6);
    EXPECT_EQ(Ask({{"cmd", "wait"}, {"seconds", 0.5}})["frame"], 8);
    EXPECT_EQ(Ask({{"cmd", "wait"}, {"seconds", 0}})["frame"], 8);
    // The longest run one command may ask for (one frame more is refused, see the table below).
    EXPECT_EQ(Ask({{"cmd", "wait"}, {"seconds", 25000}})["frame"], 100008);
    // The limit applies to each command, not to the total: this asks for another 100000 frames
    // right after the wait used 25000 / 0.25 = 100000.
    EXPECT_EQ(Ask({{"cmd", "step"}, {"frames", 100000}})["frame"], 200008);
}

TEST_F(DriverCommandsTest, LogAnswersLinesFromAnIndex) {
    engine::Log("one");
    engine::Log("two");
    // Indices start at 0, so 1 skips "one". The value of next is the index to pass as since in the
    // following command. The numbers assume that the log is empty when the test begins.
    EXPECT_EQ(Ask({{"cmd", "log"}, {"since", 1}}), (json{{"ok", true}, {"lines", {"two"}}, {"next", 2}}));
    // An index past the end gives no lines, and next falls back to the real end, 2, instead of
    // echoing 9.
    EXPECT_EQ(Ask({{"cmd", "log"}, {"since", 9}}), (json{{"ok", true}, {"lines", json::array()}, {"next", 2}}));
}

TEST_F(DriverCommandsTest, CommandsAddedElsewhereAreAnsweredToo) {
    // Constructing the object is all it takes to make the name answerable. The handler returns
    // just its own members; ok is added around them. Being static, it is built once even if the
    // test is repeated in the same process.
    static const automation::DriverCommand echo{"test-echo", [](const json& c) { return json{{"echo", c.value("x", 0)}}; }};
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void. The answer's error joins the command name, " failed: " and the exception's text.
    static const automation::DriverCommand broken{"test-broken", [](const json&) -> json { throw std::logic_error("bad state"); }};
    EXPECT_EQ(app::AnswerCommand(R"({"cmd":"test-echo","x":4})"), (json{{"ok", true}, {"echo", 4}}));
    const json failed = app::AnswerCommand(R"({"cmd":"test-broken"})");
    EXPECT_EQ(failed["ok"], false);
    EXPECT_EQ(failed["error"], "test-broken failed: bad state");
}

TEST_F(DriverCommandsTest, CommandsNestedSixtyFourLevelsAreAnswered) {
    // The outer object counts as one level, so 63 lists reach exactly 64. The last table row uses
    // 64 lists, 65 levels in all, and is refused.
    const std::string line = R"({"cmd":"step","x":)" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_EQ(app::AnswerCommand(line)["ok"], true);
}

struct BadCommand {
    // A std::string and not a char pointer, because one row has a NUL in the middle, which would
    // end a C string early.
    std::string line;
    const char* error;
    const char* name = nullptr;  // the case's name where the error alone does not tell it apart
};

// A command whose member holds a value nested `depth` lists deep.
std::string Nested(const std::string& head, int depth) {
    // The head must stop right after a member's colon with the object still open, since the
    // closing brace is added here. The nesting of the whole command is depth + 1.
    return head + std::string(depth, '[') + std::string(depth, ']') + "}";
}
class DriverRefuses : public DriverCommandsTest, public ::testing::WithParamInterface<BadCommand> {};

TEST_P(DriverRefuses, WithOkFalseAndAReason) {
    const json answer = app::AnswerCommand(GetParam().line);
    EXPECT_EQ(answer["ok"], false) << answer;
    // A missing error reads as an empty text and shows up as a mismatch. The printed line is cut
    // because some rows are over 200000 characters long.
    EXPECT_EQ(answer.value("error", ""), GetParam().error) << GetParam().line.substr(0, 200);
}

// Rows that share an error text need a name of their own, since test names in a suite must be
// unique. The wait limits follow from the 0.25 s step: 25000.25 s would take 100001 frames, one
// too many. The row with a NUL passes its length, 14 + 1 + 14 = 29, because the literal would
// otherwise end at the NUL.
const BadCommand kBadCommands[] = {
    {"{\"cmd\":", "malformed JSON: {\"cmd\":"},
    {"", "malformed JSON: "},
    {"[1,2]", "a command must be a JSON object"},
    {"{\"frames\":1}", "a command needs \"cmd\" with a text", "WithoutCmd"},
    {"{\"cmd\":5}", "a command needs \"cmd\" with a text", "CmdNotAText"},
    {"{\"cmd\":\"dance\"}", "unknown command dance"},
    {"{\"cmd\":\"step\",\"frames\":\"many\"}", "\"frames\" must be a whole number", "FramesAsText"},
    {"{\"cmd\":\"step\",\"frames\":1.5}", "\"frames\" must be a whole number", "FramesWithAFraction"},
    {"{\"cmd\":\"step\",\"frames\":-1}", "\"frames\" must not be negative"},
    {"{\"cmd\":\"wait\"}", "\"seconds\" is missing"},
    {"{\"cmd\":\"wait\",\"seconds\":-2}", "\"seconds\" must be a number of seconds, not negative"},
    {"{\"cmd\":\"get\",\"path\":3}", "\"path\" must be a text"},
    {"{\"cmd\":\"get\",\"path\":\"Root/Z\"}", "no object at path Root/Z"},
    {"{\"cmd\":\"get\",\"path\":\"A\"}", "no object at path A"},
    {"{\"cmd\":\"get\",\"path\":\"Root/A\",\"component\":\"Image\",\"field\":\"x\"}", "Root/A has no component Image"},
    {"{\"cmd\":\"get\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"field\":\"nope\"}", "DriverProbe has no field nope"},
    {"{\"cmd\":\"set\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"field\":\"count\"}", "\"value\" is missing"},
    {"{\"cmd\":\"set\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"field\":\"count\",\"value\":\"ten\"}",
     "DriverProbe.count: expected an integer"},
    {"{\"cmd\":\"set\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"field\":\"buddy\",\"value\":{\"child\":\"Q\"}}",
     "DriverProbe.buddy: dangling reference {\"child\":\"Q\"}"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Add\"}", "DriverProbe.Add takes a whole number", "AddWithoutArgument"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Add\",\"args\":[\"1\"]}",
     "DriverProbe.Add takes a whole number", "AddWithAText"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Add\",\"args\":[1,2]}",
     "DriverProbe.Add takes at most one argument"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Add\",\"args\":7}", "\"args\" must be a list"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Bump\",\"args\":[true]}",
     "DriverProbe.Bump takes no argument"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Fly\"}", "DriverProbe has no operation Fly"},
    {"{\"cmd\":\"call\",\"path\":\"Root/A\",\"component\":\"DriverProbe\",\"method\":\"Throw\"}", "call failed: probe broke"},
    {"{\"cmd\":\"call\",\"path\":\"Root/B\",\"component\":\"SceneObject\",\"method\":\"SetShown\",\"args\":[1]}",
     "SceneObject.SetShown takes true or false"},
    {"{\"cmd\":\"call\",\"path\":\"Root/B\",\"component\":\"SceneObject\",\"method\":\"Destroy\"}", "SceneObject has no operation Destroy"},
    {"{\"cmd\":\"tap\",\"path\":\"Root/Nobody\"}", "no object at path Root/Nobody"},
    {"{\"cmd\":\"tap\",\"path\":\"Root/B\"}", "Root/B is not active"},
    {"{\"cmd\":\"tap\",\"path\":\"Root/A\"}", "Root/A has no rect to tap"},
    {"{\"cmd\":\"drag\"}", "give from or path", "DragFromNowhere"},
    {"{\"cmd\":\"drag\",\"from\":[0,0]}", "give to or toPath", "DragToNowhere"},
    {"{\"cmd\":\"drag\",\"from\":[1],\"to\":[2,2]}", "from must be [x, y]", "DragFromOneNumber"},
    {"{\"cmd\":\"drag\",\"from\":[1e300,0],\"to\":[2,2]}", "from is out of range", "DragBeyondAFloat"},
    {"{\"cmd\":\"drag\",\"from\":[0,0],\"to\":[2,-3e7]}", "to is out of range", "DragFarOffTheScreen"},
    {"{\"cmd\":\"drag\",\"from\":[0,0],\"to\":[2,2],\"steps\":0}", "steps must be 1 to 1000", "DragInNoSteps"},
    {"{\"cmd\":\"drag\",\"path\":\"Root/A\",\"to\":[2,2]}", "Root/A has no rect and there is no 2D camera", "DragAnObjectNoCameraSees"},
    {"{\"cmd\":\"drag\",\"path\":\"Root/B\",\"to\":[2,2]}", "Root/B is not active", "DragAnInactiveObject"},
    {"{\"cmd\":\"log\",\"since\":-1}", "\"since\" must not be negative"},
    {"{\"cmd\":\"load\",\"scene\":\"NoSuchScene\"}", "cannot load scene NoSuchScene: scene not found: NoSuchScene"},
    {"{\"cmd\":\"screenshot\",\"file\":\"x.png\"}", "no renderer to take a screenshot from"},
    // Beyond what the frame count can hold: refused, never a wait of no frames.
    {"{\"cmd\":\"wait\",\"seconds\":1e300}", "\"seconds\" is too long a wait: at most 100000 frames a command"},
    // A step or a wait that would run for hours answers at once instead.
    {"{\"cmd\":\"step\",\"frames\":1000000000000}", "\"frames\" is too many: at most 100000 frames a command",
     "StepOfATrillionFrames"},
    {"{\"cmd\":\"wait\",\"seconds\":25000.25}", "\"seconds\" is too long a wait: at most 100000 frames a command",
     "WaitJustPastTheLimit"},
    // A line is one command: nothing may hide after a NUL character.
    {std::string("{\"cmd\":\"step\"}\0{\"cmd\":\"step\"}", 29), "malformed JSON: a NUL character in the line"},
    // Values nested far deeper than any command needs are refused before they reach a command.
    {Nested(R"({"cmd":"set","path":"Root/A","component":"DriverProbe","field":"buddy","value":)", 100000),
     "a command may nest at most 64 levels", "SetValueNestedTooDeep"},
    {Nested(R"({"cmd":"call","path":"Root/A","component":"DriverProbe","method":"Rename","args":)", 100000),
     "a command may nest at most 64 levels", "CallArgumentsNestedTooDeep"},
    {Nested(R"({"cmd":"step","x":)", 64), "a command may nest at most 64 levels", "MemberNested64Deep"},
};
// However long the offending line, the answer quotes only the start of it.
TEST_F(DriverCommandsTest, ErrorsQuoteOnlyAShortPrefixOfALongLine) {
    const std::string huge(1 << 20, 'x');
    // 'é' (two bytes) falls across the cut: the cut goes before it.
    const std::string accented = std::string(221, 'e') + "\\u00e9\\u00e9\\u00e9";
    struct Case {
        std::string line;
        const char* starts;
    };
    // The row with the unclosed command quotes the raw line, as there is no parsed value to quote;
    // the others quote a value taken from valid JSON.
    const Case cases[] = {
        {R"({"cmd":")" + huge + R"("})", "unknown command xxx"},
        {R"({"cmd":"get","path":")" + huge + R"("})", "no object at path xxx"},
        {R"({"cmd":"load","scene":")" + huge + R"("})", "cannot load scene xxx"},
        {"{\"cmd\":" + huge, "malformed JSON: {\"cmd\":xxx"},
        {R"({"cmd":"get","path":")" + accented + R"("})", "no object at path eee"},
    };
    for (const Case& c : cases) {
        const json answer = app::AnswerCommand(c.line);
        ASSERT_EQ(answer["ok"], false);
        const std::string error = answer["error"];
        EXPECT_LE(error.size(), 300u) << error.substr(0, 100);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << error.substr(0, 100);
        // By default dump throws on invalid UTF-8, which is what half of a two-byte character
        // would be.
        EXPECT_NO_THROW((void)answer.dump()) << "cut between whole characters";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DriverRefuses, ::testing::ValuesIn(kBadCommands), [](const auto& info) {
    return support::CaseName(info.param.name ? info.param.name : info.param.error);
});

}  // namespace

// Scene data that is wrong in any way becomes problem lines for the scene checker and the log, never an
// exception out of the loader: malformed names and component lists, templates that hold themselves, and
// numbers a float cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "support/case_name.h"
#include "support/engine_fixture.h"
#include "support/temp_data_folder.h"

using namespace engine;
using nlohmann::json;

namespace {

// Feeds scene JSON to SceneLoader::Build and SceneLoader::Clone and checks what comes back. Build
// returns root objects together with a list of problem texts, so a table of faulty documents
// drives one parameterized test that looks for the expected text in that list. The fixture tests
// further down use documents whose problem list must be empty, then walk the built objects by path
// to see that templates, overrides and transforms arrived. Clone returns just an object, so its
// test reads the log for the problem instead.
struct BadScene {
    const char* name;
    const char* document;
    const char* problem;  // a problem line holds this text
};

// EngineTest is already a test fixture, so WithParamInterface adds the row alone; TestWithParam
// would bring in a second testing::Test base.
class SceneLoaderProblems : public testing_support::EngineTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneLoaderProblems, BecomeProblemLinesAndTheRestStillBuilds) {
    // Parsed outside the no-throw check: each row must be well-formed JSON that is wrong only as a
    // scene. A syntax error throws here and is not mistaken for a loader failure.
    const json document = json::parse(GetParam().document);
    SceneBuild build;
    ASSERT_NO_THROW(build = SceneLoader::Build(document));
    bool found = false;
    // The text may stand in any problem line and anywhere within it, so a row depends neither on
    // the order of the problems nor on what else the line says.
    for (const auto& p : build.problems) found = found || p.find(GetParam().problem) != std::string::npos;
    // The emptiness test comes first because front() on an empty vector is undefined.
    EXPECT_TRUE(found) << (build.problems.empty() ? "no problem" : build.problems.front());
    // In TemplatesNameEachOther, A holds B twice and each B holds A twice, so even one line per
    // looping reference gives 2 x 2 = 4. Following the loop one more round would reach 16
    // references and break the limit.
    EXPECT_LT(build.problems.size(), 10u) << "one line per fault, not one per copy";
}

// The number rows use 1e39, which is a finite double but lies past the largest float, about
// 3.4e38, so the JSON parses and the fault shows only on conversion. Two rows place the same
// template twice, once plain and once with a list of the instance's own, so the faulty template
// member is met both alone and beside an instance's member. In SetIntoAChildWithANumberName the
// faulty child stands before C, the child that the set names.
const BadScene kBadScenes[] = {
    {"NameIsANumber", R"({"objects":[{"name":5}]})", "name must be a text"},
    {"NameIsAList", R"({"objects":[{"name":"Top","children":[{"name":["a"]}]}]})", "name must be a text"},
    {"ComponentIsANumber", R"({"objects":[{"name":"A","components":[5]}]})", "a component must be an object"},
    {"ComponentTypeIsANumber", R"({"objects":[{"name":"A","components":[{"type":7}]}]})", "unknown component type"},
    {"TemplateComponentIsAText",
     R"({"templates":{"T":{"name":"T","components":["Image"]}},"objects":[{"template":"T","components":[{"type":"Image"}]}]})",
     "a component must be an object"},
    {"InstanceComponentIsANumber",
     R"({"templates":{"T":{"name":"T","components":[{"type":"Image"}]}},"objects":[{"template":"T","components":[3]}]})",
     "a component must be an object"},
    {"TemplateComponentsAreAnObject",
     R"({"templates":{"T":{"name":"T","components":{"type":"Image"}}},"objects":[{"template":"T"},{"template":"T","components":[{"type":"Image"}]}]})",
     "components must be a list"},
    {"TemplateChildrenAreAText",
     R"({"templates":{"T":{"name":"T","children":"x"}},"objects":[{"template":"T"},{"template":"T","children":[{"name":"C"}]}]})",
     "children must be a list"},
    {"TemplateNameIsANumber", R"({"templates":{"T":{}},"objects":[{"template":1}]})", "a template name must be a text"},
    {"TemplateIsANumber", R"({"templates":{"T":5},"objects":[{"template":"T"}]})", "template T must be an object"},
    {"TemplatesAreAList", R"({"templates":[1],"objects":[{"template":"T"}]})", "unknown template T"},
    {"SetIntoAChildWithANumberName",
     R"({"templates":{"T":{"name":"T","children":[{"name":1},{"name":"C"}]}},"objects":[{"template":"T","set":{"C:shown":false}}]})",
     "name must be a text"},
    {"TemplateNamesItself",
     R"({"templates":{"T":{"name":"T","children":[{"template":"T"}]}},"objects":[{"template":"T"}]})",
     "template loop: T is used inside itself"},
    // Two and three self-references used to double the copies at each of sixteen levels.
    {"TemplateNamesItselfTwice",
     R"({"templates":{"T":{"name":"T","children":[{"template":"T"},{"template":"T"}]}},"objects":[{"template":"T"}]})",
     "template loop: T"},
    {"TemplateNamesItselfThreeTimes",
     R"({"templates":{"T":{"children":[{"template":"T"},{"template":"T"},{"template":"T"}]}},"objects":[{"template":"T"}]})",
     "template loop: T"},
    {"TemplatesNameEachOther",
     R"({"templates":{"A":{"children":[{"template":"B"},{"template":"B"}]},"B":{"children":[{"template":"A"},{"template":"A"}]}},"objects":[{"template":"A"}]})",
     "template loop: A"},
    {"PositionBeyondAFloat", R"({"objects":[{"name":"A","position":[0,1e39,0]}]})", "number out of range"},
    {"RotationBeyondAFloat", R"({"objects":[{"name":"A","rotation":{"z":1e39}}]})", "number out of range"},
    {"FieldBeyondAFloat", R"({"objects":[{"name":"A","components":[{"type":"Image","fillLevel":-1e39}]}]})",
     "number out of range"},
    {"SetIntoEveryChildOfNone", R"({"templates":{"T":{"name":"T","children":[{"name":"L"}]}},"objects":[{"template":"T","set":{"L/*:shown":false}}]})",
     "set: no child L/*"},
    {"SetIntoEveryChildMissingAComponent",
     R"({"templates":{"T":{"name":"T","children":[{"name":"A","components":[{"type":"Image"}]},{"name":"B"}]}},"objects":[{"template":"T","set":{"*:Image.fillLevel":0.5}}]})",
     "set: no component Image on *"},
    {"CropBeyondAFloat", R"({"objects":[{"name":"A","components":[{"type":"Image","cropRect":[0,0,1e39,1]}]}]})",
     "number out of range"},
    {"ColourBeyondAFloat", R"({"objects":[{"name":"A","components":[{"type":"Image","color":[1e39,0,0,1]}]}]})",
     "bad colour"},
};
// The last argument supplies the test names; googletest needs them to be unique and free of spaces
// and punctuation, which matters when a row is added.
INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderProblems, ::testing::ValuesIn(kBadScenes), support::ByName());

class SceneLoaderTemplates : public testing_support::EngineTest {};

// A loop means a template inside its own definition. Here Pair's definition holds only Leaf,
// twice, and the second Pair comes from the instance's children list, so a check that merely
// counted uses of a name would wrongly refuse this scene.
TEST_F(SceneLoaderTemplates, ATemplateUsedSideBySideOrNestedUnderAnotherIsNoLoop) {
    const json document = json::parse(R"({"templates":{
        "Leaf":{"name":"Leaf","components":[{"type":"Image"}]},
        "Pair":{"name":"Pair","children":[{"template":"Leaf"},{"template":"Leaf","name":"Second"}]}},
        "objects":[{"template":"Pair","children":[{"template":"Pair","name":"Inner"}]}]})");
    SceneBuild build = SceneLoader::Build(document);
    // The message is evaluated only when the check fails, which is when the list has a front().
    EXPECT_TRUE(build.problems.empty()) << build.problems.front();
    ASSERT_EQ(build.roots.size(), 1u);
    SceneObject& top = *build.roots[0];
    // The first Leaf keeps the name from its template while the other is renamed by its instance,
    // so the two siblings have different paths.
    EXPECT_NE(top.FindPath("Leaf"), nullptr);
    EXPECT_NE(top.FindPath("Second"), nullptr);
    EXPECT_NE(top.FindPath("Inner/Second"), nullptr) << "an instance's own children may use the same template again";
}

// A set key is a child path, a colon, then either a component field or a property of the object
// itself such as shown. The star key reaches the Icon of both E1 and E2, while the key that names
// E2 must leave E1 visible.
TEST_F(SceneLoaderTemplates, ASetStepStarReachesEveryChildAndNamedStepsOnlyTheirOwn) {
    // A list template of entries made from an entry template: one line dresses every entry of one list.
    const json document = json::parse(R"({"templates":{
        "Entry":{"name":"Entry","children":[{"name":"Icon","components":[{"type":"Image"}]}]},
        "List":{"name":"List","children":[{"name":"Content","children":[{"template":"Entry","name":"E1"},{"template":"Entry","name":"E2"}]}]}},
        "objects":[{"template":"List","name":"Cropped","set":{"Content/*/Icon:Image.fillLevel":0.25,"Content/E2/Icon:shown":false}},
                   {"template":"List","name":"Plain"}]})");
    SceneBuild build = SceneLoader::Build(document);
    EXPECT_TRUE(build.problems.empty()) << build.problems.front();
    ASSERT_EQ(build.roots.size(), 2u);
    // The path must exist and its object must have an Image, as the document ensures for the paths
    // used below; the pointers are followed directly.
    auto fill = [&](int root, const char* path) {
        return build.roots[root]->FindPath(path)->FindComponent<ui::Image>()->fillLevel;
    };
    EXPECT_FLOAT_EQ(fill(0, "Content/E1/Icon"), 0.25f);
    EXPECT_FLOAT_EQ(fill(0, "Content/E2/Icon"), 0.25f);
    // Nothing in the document sets this value, so 1 is what an Image has when left alone. Had the
    // set been written into the shared template, Plain would read 0.25 as well.
    EXPECT_FLOAT_EQ(fill(1, "Content/E1/Icon"), 1) << "another instance of the template keeps its own values";
    EXPECT_TRUE(build.roots[0]->FindPath("Content/E1/Icon")->isShown());
    EXPECT_FALSE(build.roots[0]->FindPath("Content/E2/Icon")->isShown());
}

TEST_F(SceneLoaderTemplates, ACloneOfALoopingTemplateLogsTheLoopAndStillComesBack) {
    const json templates = json::parse(R"({"T":{"name":"T","children":[{"template":"T"},{"template":"T"}]}})");
    // Starts as null so that the check after the call proves an object was really returned.
    SceneObject* copy = nullptr;
    ASSERT_NO_THROW(copy = SceneLoader::Clone(json{{"template", "T"}}, nullptr, templates));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "T");
    EXPECT_TRUE(LogHasLineStartingWith("Clone: template loop: T is used inside itself"));
    SceneObject* odd = nullptr;
    // A bare number is no object description at all, yet the caller still gets an object, so code
    // that uses the result of Clone need not handle null for bad data.
    ASSERT_NO_THROW(odd = SceneLoader::Clone(json(5), nullptr, templates));
    EXPECT_NE(odd, nullptr);
}

// The counterpart of the 1e39 rows: -3.4e38 lies just inside the float range, whose lower end is
// about -3.403e38, and must pass unchanged. It also mixes the two ways to write a vector, a list
// of three numbers and an object that names single axes.
TEST_F(SceneLoaderTemplates, AFiniteTransformReadsWhole) {
    SceneBuild build = SceneLoader::Build(json::parse(R"({"objects":[{"name":"A","rotation":[0,0,-3.4e38],"scale":{"x":2}}]})"));
    EXPECT_TRUE(build.problems.empty()) << build.problems.front();
    ASSERT_EQ(build.roots.size(), 1u);
    EXPECT_FLOAT_EQ(build.roots[0]->localEuler.z, -3.4e38f);
    EXPECT_FLOAT_EQ(build.roots[0]->localScale.x, 2);
}

}  // namespace

// The command line: every option read into its setting, and every bad argument refused with a clear reason.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "support/case_name.h"

namespace {

using app::Options;
using app::ParseCommandLine;

// Feeds argument lists straight to the parser and checks what comes back, without starting the
// game. Two tables drive it: accepted lists, each with a predicate over the parsed options, and
// refused lists, each with a fragment the error must contain. An empty error string is the sign of
// success, so the accepting test checks it before it looks at any option.
struct GoodCase {
    std::vector<std::string_view> args;
    // A plain function pointer, so the table's lambdas can't capture anything.
    bool (*check)(const Options&);
    // Serves as the failure message and as the source of the test's name, so each row needs its
    // own wording.
    const char* what;
};

class CommandLineAccepts : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineAccepts, ReadsTheSetting) {
    const auto result = ParseCommandLine(GetParam().args);
    ASSERT_EQ(result.error, "") << GetParam().what;
    EXPECT_TRUE(GetParam().check(result.options)) << GetParam().what;
}

// The edges sit here and their neighbours in the refused table: 4294967295 is the largest 32-bit
// seed and 4294967296 is refused; a step of 1 is accepted and 2 is not.
const GoodCase kGood[] = {
    {{}, [](const Options& o) { return !o.headless && !o.drive && o.scene.empty() && !o.seed && o.dt == 1.0f / 60 && !o.width; },
     "defaults: a window, the build's first scene, a 1/60 s step"},
    {{"--headless"}, [](const Options& o) { return o.headless && !o.drive; }, "headless alone"},
    {{"--drive"}, [](const Options& o) { return o.headless && o.drive; }, "the driver is always headless"},
    {{"--headless", "--drive", "--scene", "Showcase"}, [](const Options& o) { return o.drive && o.scene == "Showcase"; },
     "scene"},
    {{"--data-dir", "/tmp/d", "--assets", "/tmp/a"},
     [](const Options& o) { return o.dataDir == "/tmp/d" && o.assetsDir == "/tmp/a"; }, "folders"},
    {{"--seed", "4294967295"}, [](const Options& o) { return o.seed == 4294967295u; }, "largest seed"},
    {{"--seed=0"}, [](const Options& o) { return o.seed == 0u; }, "--name=value form"},
    {{"--dt", "0.02"}, [](const Options& o) { return o.dt == 0.02f; }, "step"},
    {{"--dt", "1"}, [](const Options& o) { return o.dt == 1.0f; }, "longest step"},
    {{"--width", "1080", "--height", "1920"}, [](const Options& o) { return o.width == 1080 && o.height == 1920; },
     "frame size"},
    {{"--analytics", "events.jsonl"}, [](const Options& o) { return o.analyticsFile == "events.jsonl"; }, "analytics"},
    {{"--scene", "A", "--scene", "B"}, [](const Options& o) { return o.scene == "B"; }, "the last of a repeated option wins"},
    {{"--help"}, [](const Options& o) { return o.help; }, "help"},
    {{"--promo-server", "http://127.0.0.1:8080/promo/"},
     [](const Options& o) { return o.promoServer == "http://127.0.0.1:8080/promo/"; }, "promotion server"},
};
INSTANTIATE_TEST_SUITE_P(Table, CommandLineAccepts, ::testing::ValuesIn(kGood),
                         [](const auto& info) { return support::CaseName(info.param.what); });

struct BadCase {
    std::vector<std::string_view> args;
    // Only part of the message: a bare option name checks that the error names the option, a
    // longer text also pins the reason.
    std::string_view errorMentions;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAReasonNamingTheArgument) {
    const auto result = ParseCommandLine(GetParam().args);
    EXPECT_NE(result.error.find(GetParam().errorMentions), std::string::npos) << "error was: " << result.error;
}

// Several step values are refused for their form, not their size: 0x1p-4 is 0.0625 and would be in
// range, as would +0.5 and the 0.25 after a space. 1e-50 is positive as written but too small for
// a float, where it would round to zero. The --bogus row shows that a valid option in front
// doesn't hide a bad one after it.
const BadCase kBad[] = {
    {{"--fullscreen"}, "unknown argument: --fullscreen"},
    {{"play"}, "unknown argument: play"},
    {{"-x"}, "unknown argument: -x"},
    {{"--scene"}, "--scene needs a value"},
    {{"--scene="}, "--scene needs a value"},
    {{"--headless=yes"}, "--headless takes no value"},
    {{"--seed", "-1"}, "--seed"},
    {{"--seed", "4294967296"}, "--seed"},
    {{"--seed", "12abc"}, "--seed"},
    {{"--dt", "0"}, "--dt"},
    {{"--dt", "-0.5"}, "--dt"},
    {{"--dt", "2"}, "--dt"},
    {{"--dt", "nan"}, "--dt"},
    {{"--dt", "inf"}, "--dt"},
    {{"--dt", "+0.5"}, "--dt"},
    {{"--dt", " 0.25"}, "--dt"},
    {{"--dt", "0x1p-4"}, "--dt"},
    {{"--dt", "1e-50"}, "--dt"},
    {{"--dt", "0.5s"}, "--dt"},
    {{"--width", "0"}, "--width"},
    {{"--width", "100000"}, "--width"},
    {{"--height", "12.5"}, "--height"},
    {{"--drive", "--bogus"}, "unknown argument: --bogus"},
    {{"--promo-server", "file:///etc/"}, "--promo-server needs an http:// or https:// address"},
};
// Named after the arguments themselves ("--dt -0.5" reads "DtMinus0Point5"); "=" reads "Is".
std::string BadCaseName(const ::testing::TestParamInfo<BadCase>& info) {
    std::string args;
    for (std::string_view arg : info.param.args) {
        // Test names must be unique within a suite, and "--scene" and "--scene=" differ only in
        // this character, so it is spelled out as a word.
        for (char c : arg) args += c == '=' ? std::string(" is ") : std::string(1, c);
        // The space keeps neighbouring arguments apart as separate words for CaseName.
        args += ' ';
    }
    return support::CaseName(args);
}
INSTANTIATE_TEST_SUITE_P(Table, CommandLineRefuses, ::testing::ValuesIn(kBad), BadCaseName);

}  // namespace

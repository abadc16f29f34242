// The built game under the driver, as QA and scenario tests use it: a session of commands over a real
// scene file through pipes, answers one JSON line each, logs on standard error only, and the exit codes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"

using json = nlohmann::json;

namespace {

constexpr const char* kScene = "DriverTest";

TEST(DriverBinary, SessionOverASceneAnswersEveryLineAndQuitsCleanly) {
    DrivenGame game({"--scene", kScene, "--seed", "7"});

    const json first = game.Ask({{"cmd", "step"}, {"frames", 0}});
    EXPECT_EQ(first["ok"], true);
    EXPECT_EQ(first["scene"], kScene);
    EXPECT_EQ(first["frame"], 0) << "no frame runs until a command asks";

    const json stepped = game.Ask({{"cmd", "step"}, {"frames", 30}});
    EXPECT_EQ(stepped["frame"], 30);
    EXPECT_NEAR(stepped["time"].get<double>(), 0.5, 1e-4);
    EXPECT_NEAR(game.Ask({{"cmd", "wait"}, {"seconds", 1}})["realtime"].get<double>(), 1.5, 1e-4);

    const json got = game.Ask({{"cmd", "get"}, {"path", "Canvas/Panel/Play"}});
    EXPECT_EQ(got["ok"], true) << got;
    EXPECT_EQ(got["activeInHierarchy"], true);
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Hidden"}})["activeInHierarchy"], false);
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Keeper"}})["persistent"], true);

    const auto png = game.dataFolder().parent_path() / "frame.png";
    const json shot = game.Ask({{"cmd", "screenshot"}, {"file", png.string()}});
    ASSERT_EQ(shot["ok"], true) << shot;
    EXPECT_EQ(shot["width"], 1080);
    EXPECT_EQ(shot["height"], 1920);
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << "the screenshot is a PNG";
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    SDL_FreeSurface(image);

    // Bad lines get an answer each and the session goes on.
    const auto malformed = game.Send("{\"cmd\": \"step\", ");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(json::parse(*malformed)["ok"], false);
    const json unknown = game.Ask({{"cmd", "fly"}});
    EXPECT_EQ(unknown, (json{{"ok", false}, {"error", "unknown command fly"}}));
    const json missing = game.Ask({{"cmd", "load"}, {"scene", "NoSuchScene"}});
    EXPECT_EQ(missing["ok"], false);
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["frame"], 91) << "still answering after the failures";

    // The failed load was logged: on standard error and in the log the driver reads, never on stdout.
    bool logged = false;
    const json log = game.Ask({{"cmd", "log"}, {"since", 0}});
    for (const auto& line : log["lines"])
        logged = logged || line.get<std::string>().find("NoSuchScene") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_NE(game.ErrorOutput().find("Scene load failed: scene not found: NoSuchScene"), std::string::npos);

    EXPECT_EQ(game.Ask({{"cmd", "quit"}}), (json{{"ok", true}}));
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.RemainingOutput(), "") << "nothing follows the answer to quit";
}

TEST(DriverBinary, EndOfInputEndsTheSession) {
    DrivenGame game({"--scene", kScene});
    EXPECT_EQ(game.Ask({{"cmd", "step"}, {"frames", 2}})["frame"], 2);
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
}

TEST(DriverBinary, AnswersAppearOnlyOnStandardOutput) {
    const GameRun run = RunGame({"--headless", "--drive", "--scene", kScene},
                                "{\"cmd\":\"load\",\"scene\":\"Missing\"}\nnot json\n{\"cmd\":\"tree\"}\n");
    EXPECT_EQ(run.exitCode, 0);
    int lines = 0;
    std::size_t at = 0;
    for (std::size_t nl; (nl = run.out.find('\n', at)) != std::string::npos; at = nl + 1, ++lines)
        EXPECT_FALSE(json::parse(run.out.substr(at, nl - at), nullptr, false).is_discarded()) << run.out;
    EXPECT_EQ(lines, 3) << run.out;
    EXPECT_EQ(at, run.out.size()) << "every answer ends its line";
    EXPECT_NE(run.err.find("Missing"), std::string::npos);
}

struct ExitCase {
    std::vector<std::string> args;
    int code;
    const char* stderrMentions;
};
class GameExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(GameExitCodes, WithAClearReasonOnStandardError) {
    const GameRun run = RunGame(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().code);
    EXPECT_NE(run.err.find(GetParam().stderrMentions), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, GameExitCodes,
                         ::testing::Values(ExitCase{{"--frobnicate"}, 2, "unknown argument: --frobnicate"},
                                           ExitCase{{"--drive", "--dt", "0"}, 2, "--dt"},
                                           ExitCase{{"--drive", "--assets", "/no/such/folder"}, 2, "is not a folder"},
                                           ExitCase{{"--drive", "--scene", "NoSuchScene"}, 1, "cannot load scene NoSuchScene"}));

}  // namespace

// The built game under the driver, as QA and scenario tests use it: a session of commands over a real
// scene file through pipes, answers one JSON line each, logs on standard error only, and the exit codes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/case_name.h"
#include "support/driven_game.h"
#include "support/file_size_limit.h"

using json = nlohmann::json;

namespace {

constexpr const char* kScene = "Showcase";

// The pixel at (x, y) of a PNG file, as 0xRRGGBB; -1 when the file is not a readable PNG of that size.
long PixelOf(const std::filesystem::path& png, int x, int y, int width, int height) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    long pixel = -1;
    if (rgba && rgba->w == width && rgba->h == height) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        pixel = (long(p[0]) << 16) | (long(p[1]) << 8) | p[2];
    }
    SDL_FreeSurface(rgba);
    return pixel;
}

TEST(DriverBinary, SessionOverTheShowcaseAnswersEveryLineAndQuitsCleanly) {
    DrivenGame game({"--scene", kScene, "--seed", "7"});  // the build itself starts on the consent screen
    const auto shot = [&](const char* name) {
        const auto file = game.dataFolder().parent_path() / name;
        const json answer = game.Ask({{"cmd", "screenshot"}, {"file", file.string()}});
        EXPECT_EQ(answer["ok"], true) << answer;
        EXPECT_EQ(answer["width"], 1080);
        EXPECT_EQ(answer["height"], 1920);
        return file;
    };

    const json first = game.Ask({{"cmd", "step"}, {"frames", 0}});
    EXPECT_EQ(first["ok"], true);
    EXPECT_EQ(first["scene"], kScene);
    EXPECT_EQ(first["frame"], 0) << "no frame runs until a command asks";
    const json stepped = game.Ask({{"cmd", "step"}, {"frames", 30}});
    EXPECT_EQ(stepped["frame"], 30);
    EXPECT_NEAR(stepped["time"].get<double>(), 0.5, 1e-4);
    EXPECT_NEAR(game.Ask({{"cmd", "wait"}, {"seconds", 1}})["realtime"].get<double>(), 1.5, 1e-4);

    // The panel is hidden; a point inside its white window shows the backdrop.
    constexpr int kInWindowX = 160, kInWindowY = 680;
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Panel"}})["shownInTree"], false);
    EXPECT_NE(PixelOf(shot("closed.png"), kInWindowX, kInWindowY, 1080, 1920), 0xffffff);

    // A tap on the open button shows it, through the same routing as a finger.
    const json tapped = game.Ask({{"cmd", "tap"}, {"path", "Canvas/Buttons/OpenBtn"}});
    EXPECT_EQ(tapped["hit"], "Canvas/Buttons/OpenBtn") << tapped;
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Panel"}})["shownInTree"], true);
    game.Ask({{"cmd", "step"}});
    EXPECT_EQ(PixelOf(shot("open.png"), kInWindowX, kInWindowY, 1080, 1920), 0xffffff);
    // The panel now covers the buttons: a tap on one is refused, names the panel and clicks nothing.
    const json covered = game.Ask({{"cmd", "tap"}, {"path", "Canvas/Buttons/FillBtn"}});
    EXPECT_EQ(covered["ok"], false);
    EXPECT_NE(covered.value("error", "").find("a press there lands on Canvas/Panel"), std::string::npos) << covered;
    EXPECT_EQ(game.Ask({{"cmd", "tap"}, {"path", "Canvas/Panel/Window/CloseBtn"}})["ok"], true);
    EXPECT_EQ(game.Ask({{"cmd", "get"}, {"path", "Canvas/Panel"}})["shownInTree"], false);
    const json hidden = game.Ask({{"cmd", "tap"}, {"path", "Canvas/Panel/Window/CloseBtn"}});
    EXPECT_EQ(hidden, (json{{"ok", false}, {"error", "Canvas/Panel/Window/CloseBtn is not active"}}));

    // One field, and the buttons the player can see.
    const json fill = {{"cmd", "get"}, {"path", "Canvas/BarFrame/Bar"}, {"component", "Image"}, {"field", "fillLevel"}};
    game.Ask({{"cmd", "tap"}, {"path", "Canvas/Buttons/FillBtn"}});
    EXPECT_EQ(game.Ask(fill)["value"], 1.0);
    const json buttons = game.Ask({{"cmd", "buttons"}});
    ASSERT_GE(buttons["buttons"].size(), 3u) << buttons;
    EXPECT_EQ(buttons["buttons"][0], (json{{"path", "Canvas/Buttons/OpenBtn"},
                                           {"interactable", true},
                                           {"calls", {"SceneObject.SetShown(true)"}}}));
    EXPECT_EQ(buttons["buttons"][2]["interactable"], false);

    // Bad lines get an answer each and the session goes on.
    const auto malformed = game.Send("{\"cmd\": \"step\", ");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(json::parse(*malformed)["ok"], false);
    EXPECT_EQ(game.Ask({{"cmd", "fly"}}), (json{{"ok", false}, {"error", "unknown command fly"}}));
    EXPECT_EQ(game.Ask({{"cmd", "load"}, {"scene", "NoSuchScene"}})["ok"], false);
    EXPECT_EQ(game.Ask({{"cmd", "step"}})["frame"], 92) << "still answering after the failures";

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

// A screenshot shows the scene as it stands when asked: before the first frame, and straight after a load.
TEST(DriverBinary, ScreenshotsShowTheSceneAsItIsNow) {
    DrivenGame game({"--scene", kScene, "--seed", "7"});
    const auto pixel = [&](const char* name) {
        const auto file = game.dataFolder().parent_path() / name;
        EXPECT_EQ(game.Ask({{"cmd", "screenshot"}, {"file", file.string()}})["ok"], true);
        return PixelOf(file, 20, 1900, 1080, 1920);  // a quiet corner of each scene's backdrop
    };
    const long unstepped = pixel("unstepped.png");
    game.Ask({{"cmd", "step"}});
    const long showcase = pixel("showcase.png");
    EXPECT_EQ(unstepped, showcase) << "no frame run yet, but the scene is there";
    ASSERT_EQ(game.Ask({{"cmd", "load"}, {"scene", "Consent"}})["ok"], true);
    EXPECT_NE(pixel("loaded.png"), showcase) << "not the scene that was left";
}

// A screenshot that cannot be written is a failure, with the reason: a full disk (the game runs with a
// file size limit, as on a full device), a FIFO or a folder in place of the file (both inside the test's
// own folder, and left as they were), a folder that does not exist.
TEST(DriverBinary, ScreenshotsThatCannotBeWrittenAnswerNotOk) {
    std::unique_ptr<DrivenGame> game;
    {
        FileSizeLimit full(4096);  // inherited by the game; well below any PNG of a whole frame
        game = std::make_unique<DrivenGame>(std::vector<std::string>{"--scene", kScene, "--width", "270", "--height", "480"});
    }
    const auto folder = game->dataFolder().parent_path();
    const auto fifo = folder / "fifo.png", aFolder = folder / "folder.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(aFolder);
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "full.png", "cannot write"},
        {fifo, "is not a regular file"},
        {aFolder, "is not a regular file"},
        {folder / "no-such-folder" / "shot.png", "cannot create"},
    };
    for (const Case& c : cases) {
        const json answer = game->Ask({{"cmd", "screenshot"}, {"file", c.file.string()}});
        EXPECT_EQ(answer["ok"], false) << c.file << ": " << answer;
        EXPECT_NE(game->ErrorOutput().find(c.reason), std::string::npos) << c.file;
        EXPECT_FALSE(std::filesystem::is_regular_file(c.file)) << "no half-written picture is left";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << "what stood at the name is never replaced";
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    game->Ask({{"cmd", "quit"}});
    EXPECT_EQ(game->Wait(), 0);
}

// SIGTERM (the system ending the app) and SIGINT end a driven session the way a quit does, whether the
// driver waits for a line, runs a long step (cut short, still answered, and the steps queued after it
// never run) or holds a press.
TEST(DriverBinary, StopSignalsEndTheSessionCleanly) {
    struct Case {
        const char* what;
        int signal;
        const char* during;  // "idle", "step" or "press"
    };
    const Case cases[] = {{"SIGTERM between commands", SIGTERM, "idle"},
                          {"SIGINT between commands", SIGINT, "idle"},
                          {"SIGTERM in a long step", SIGTERM, "step"},
                          {"SIGTERM with a press held", SIGTERM, "press"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrivenGame game(SmallFrame({"--scene", kScene}));
        ASSERT_EQ(game.Ask({{"cmd", "step"}, {"frames", 2}})["ok"], true);
        // Undrawn frames are quick: a queue of the longest steps keeps the driver stepping for seconds.
        constexpr int kQueuedSteps = 40;
        constexpr long kQueuedFrames = 2 + kQueuedSteps * 100000L;
        std::vector<std::string> answered;
        std::thread stepping;
        if (std::string_view(c.during) == "step")
            stepping = std::thread([&] {
                std::string queue = R"({"cmd":"step","frames":100000})";
                for (int i = 1; i < kQueuedSteps; ++i) queue += "\n" R"({"cmd":"step","frames":100000})";
                for (auto line = game.Send(queue); line; line = game.ReadLine()) answered.push_back(*line);
            });
        if (std::string_view(c.during) == "press") {
            ASSERT_EQ(game.Ask({{"cmd", "press"}, {"at", {100, 100}}})["ok"], true);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        game.Signal(c.signal);
        if (stepping.joinable()) {
            stepping.join();
            ASSERT_FALSE(answered.empty()) << "the step was not answered";
            ASSERT_LT(answered.size(), static_cast<std::size_t>(kQueuedSteps)) << "every queued step ran";
            const json answer = json::parse(answered.back());
            EXPECT_EQ(answer["ok"], true);
            // The stop lands inside a step (cut short) or while a step draws its last frame (that step ends
            // whole and the session stops before the next): either way no step runs past its count and the
            // rest of the queue never runs.
            EXPECT_LE(answer["frame"].get<long>(), 2 + static_cast<long>(answered.size()) * 100000L);
            EXPECT_LT(answer["frame"].get<long>(), kQueuedFrames);
        }
        EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput();
    }
}

TEST(DriverBinary, EndOfInputEndsTheSession) {
    DrivenGame game({"--scene", kScene});
    EXPECT_EQ(game.Ask({{"cmd", "step"}, {"frames", 2}})["frame"], 2);
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
}

TEST(DriverBinary, AnswersAppearOnlyOnStandardOutput) {
    const GameRun run = RunGame({"--headless", "--drive"},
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
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* stderrMentions;
};
class GameExitCodes : public ::testing::TestWithParam<ExitCase> {};

// A scene name that is not one says which names are.
TEST(GameStart, AnUnknownSceneListsEveryScene) {
    const GameRun run = RunGame({"--drive", "--scene", "Nope"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot load scene Nope: there is no such scene; the scenes are: "), std::string::npos) << run.err;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(STYLEDUEL_ASSETS_DIR) / "scenes"))
        if (file.path().extension() == ".json") {
            EXPECT_NE(run.err.find(file.path().stem().string()), std::string::npos) << file.path();
        }
}

TEST_P(GameExitCodes, WithAClearReasonOnStandardError) {
    const GameRun run = RunGame(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().code);
    EXPECT_NE(run.err.find(GetParam().stderrMentions), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Table, GameExitCodes,
                         ::testing::Values(ExitCase{"UnknownArgument", {"--frobnicate"}, 2, "unknown argument: --frobnicate"},
                                           ExitCase{"ZeroStep", {"--drive", "--dt", "0"}, 2, "--dt"},
                                           ExitCase{"MissingAssetsFolder", {"--drive", "--assets", "/no/such/folder"}, 2,
                                                    "is not a folder"},
                                           ExitCase{"UnknownScene", {"--drive", "--scene", "NoSuchScene"}, 1,
                                                    "cannot load scene NoSuchScene"}),
                         support::ByName());

// `get` places an object on the output as a tap or a drag would press it: a UI object at its rect's centre,
// a level object through the 2D camera; a hidden object has no place.
TEST(DriverBinary, GetPlacesAnObjectWhereATapOrADragPressesIt) {
    DrivenGame game(SmallFrame({"--scene", "MyGamePlay"}));
    game.Ask({{"cmd", "step"}, {"frames", 2}});
    const json start = game.Ask({{"cmd", "get"}, {"path", "Canvas/Instruction/Card/Start"}});
    const json tapped = game.Ask({{"cmd", "tap"}, {"path", "Canvas/Instruction/Card/Start"}});
    EXPECT_EQ(start["screen"], json::array({tapped["x"], tapped["y"]}));
    EXPECT_FALSE(game.Ask({{"cmd", "get"}, {"path", "Canvas/Instruction"}}).contains("screen")) << "hidden once started";

    game.Ask({{"cmd", "wait"}, {"seconds", 1.5}});
    const json card = game.Ask({{"cmd", "get"}, {"path", "Boutique/Rack/Card2"}});
    const json client = game.Ask({{"cmd", "get"}, {"path", "Boutique/Clients/Client"}});
    const json dragged = game.Ask({{"cmd", "drag"}, {"path", "Boutique/Rack/Card2"}, {"toPath", "Boutique/Clients/Client"}});
    EXPECT_FALSE(card.contains("rect")) << "a level object";
    EXPECT_EQ(card["screen"], dragged["from"]);
    EXPECT_EQ(client["screen"], dragged["to"]);
    game.Ask({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace

namespace {
std::string FromBase64(const std::string& text) {
    static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        const auto digit = kDigits.find(c);
        if (digit == std::string::npos) return "not base64";
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        if ((count += 6) >= 8) out += static_cast<char>((bits >> (count -= 8)) & 0xff);
    }
    return out;
}
}  // namespace

// With no file named (the browser's page reads no files) the answer carries the same PNG in base64.
TEST(DriverBinary, ScreenshotWithoutAFileAnswersThePngItself) {
    DrivenGame game({"--scene", kScene, "--seed", "7", "--width", "270", "--height", "480"});
    game.Ask({{"cmd", "step"}, {"frames", 3}});
    const auto file = game.dataFolder().parent_path() / "shot.png";
    ASSERT_EQ(game.Ask({{"cmd", "screenshot"}, {"file", file.string()}})["ok"], true);
    const json answer = game.Ask({{"cmd", "screenshot"}});
    ASSERT_EQ(answer["ok"], true) << answer;
    EXPECT_FALSE(answer.contains("file"));
    EXPECT_EQ(answer["width"], 270);
    EXPECT_EQ(answer["height"], 480);
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(FromBase64(answer["png"].get<std::string>()), written);
}
